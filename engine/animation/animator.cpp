/*
 * Runs a state machine whose states play clips on this object and its children. While enabled, the
 * animator sits in AnimatorSystem, which calls Advance each frame: it moves the time, samples the
 * curves, fires the events crossed and then looks for a transition. State changes go through
 * Enter, which resets the time, rebuilds the bindings and raises generation_. Sampling and events
 * can run other code that changes the state, so Advance and FireEvents compare generation_ with
 * the value they began with and stop when it differs.
 */
#include "engine/animation/animator.h"

#include <cmath>

#include "engine/animation/advance_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/graphic_access.h"

namespace oj {

namespace {
using AnimatorSystem = AdvanceSystem<Animator, SystemOrder::Animators>;
}  // namespace

const AnimatorController::State* Animator::state() const {
  if (!controller || state_ < 0 || state_ >= static_cast<int>(controller->states.size())) return nullptr;
  return &controller->states[static_cast<size_t>(state_)];
}

void Animator::OnEnable() {
  engine().system<AnimatorSystem>().Add(this);
  // Shown again after being hidden (or for the first time): start over from the entry state.
  if (state_ < 0 || hiddenStop_) {
    // Pending triggers are dropped on a restart, but bools keep their values.
    triggers_.clear();
    if (controller) Enter(controller->entry, 0);
  }
  hiddenStop_ = false;
}

void Animator::OnDisable() {
  engine().system<AnimatorSystem>().Remove(this);
  // Disabling the component freezes it where it is; hiding its object restarts it later.
  hiddenStop_ = !gameObject().activeInHierarchy();
}

// The trigger stays pending until a transition uses it, ResetTrigger removes it or a restart
// clears it. With no controller set, the name is accepted unchecked.
void Animator::SetTrigger(std::string_view name) {
  if (controller && !controller->HasTrigger(name)) {
    LogError(Describe() + ": no trigger '" + std::string(name) + "'");
    return;
  }
  triggers_.emplace(name);
}

void Animator::ResetTrigger(std::string_view name) {
  if (auto it = triggers_.find(name); it != triggers_.end()) triggers_.erase(it);
}

void Animator::SetBool(std::string_view name, bool value) {
  if (controller && !controller->HasBool(name)) {
    LogError(Describe() + ": no bool '" + std::string(name) + "'");
    return;
  }
  if (value) {
    bools_.emplace(name);
  } else if (auto it = bools_.find(name); it != bools_.end()) {
    bools_.erase(it);
  }
}

// A bool is true when its name is in the set, so one that was never set reads as false, and an
// unknown name is not reported.
bool Animator::GetBool(std::string_view name) const { return bools_.find(name) != bools_.end(); }

// Enters the state even when it is already the current one, which restarts it. Conditions are not
// checked and no trigger is used up; the new pose appears with the next Advance.
void Animator::Play(std::string_view name, float normalizedTime) {
  const int s = controller ? controller->FindState(name) : -1;
  if (s < 0) {
    LogError(Describe() + ": no state '" + std::string(name) + "' to play");
    return;
  }
  Enter(s, normalizedTime);
}

std::string Animator::GetCurrentClipName() const {
  const auto* s = state();
  return s && s->clip ? s->clip->clipName : std::string();
}

std::string Animator::GetCurrentStateName() const {
  const auto* s = state();
  return s ? s->name : std::string();
}

bool Animator::IsInState(std::string_view name) const {
  const auto* s = state();
  if (!s) return false;
  // Accepts names with the layer written in front: "Base Layer.idle" matches the state "idle". The
  // prefix is 11 characters long.
  if (name.starts_with("Base Layer.")) name.remove_prefix(11);
  return s->name == name;
}

float Animator::GetCurrentClipLength() const {
  const auto* s = state();
  return s && s->clip ? s->clip->length : 0;
}

// Looping states count whole passes: 5 seconds into a 2 second clip gives 2.5, while a clip that
// does not loop stops at 1. A clip of length 0 counts as finished, so an exit time of up to 1 is
// met at once.
float Animator::GetNormalizedTime() const {
  const float length = GetCurrentClipLength();
  if (length <= 0) return state() ? 1.0f : 0.0f;
  const auto* s = state();
  const double t = s->loop ? time_ : std::min<double>(time_, length);
  return static_cast<float>(t / length);
}

void Animator::Enter(int s, float normalizedTime) {
  state_ = s;
  ++generation_;
  // state_ must already be set, since the clip length is read through it. Starting at 0.5 in a 2
  // second clip gives 1 second; a negative start counts as 0.
  time_ = std::max(0.0f, normalizedTime) * static_cast<double>(GetCurrentClipLength());
  fresh_ = true;
  heldAtEnd_ = false;
  Bind();
}

// Resolves each curve's path and target once per entered state, so Sample need not search every
// frame. A curve without a target is logged and left out while the others still play. Bindings
// point into the clip's curve list, which must not change while they are in use.
void Animator::Bind() {
  bindings_.clear();
  const auto* s = state();
  if (!s || !s->clip) return;
  for (const ClipCurve& c : s->clip->curves) {
    Transform* t = c.path.empty() ? &transform() : transform().Find(c.path);
    if (!t) {
      LogError(Describe() + ": " + c.where + ": no child '" + c.path + "' to animate");
      continue;
    }
    Binding b;
    b.curve = &c;
    b.transform = t;
    b.life = t->life();
    if (c.property == ClipProperty::Color || c.property == ClipProperty::Alpha) {
      b.graphic = GraphicAccess::FindColored(t->gameObject());
    } else if (c.property == ClipProperty::Sprite) {
      b.graphic = GraphicAccess::FindSprited(t->gameObject());
    }
    if ((c.property == ClipProperty::Color || c.property == ClipProperty::Alpha ||
         c.property == ClipProperty::Sprite) &&
        !b.graphic) {
      LogError(Describe() + ": " + c.where + ": '" + t->gameObject().Path() + "' draws nothing to animate");
      continue;
    }
    // The graphic can be destroyed while its object lives on, so its own life is the one to watch.
    if (b.graphic) b.life = b.graphic->life();
    bindings_.push_back(std::move(b));
  }
}

void Animator::Sample(float at) {
  for (const Binding& b : bindings_) {
    if (!b.life->target) continue;
    const ClipCurve& c = *b.curve;
    Transform& t = *b.transform;
    switch (c.property) {
      case ClipProperty::Position:
      case ClipProperty::Scale: {
        auto v = c.values.Evaluate(at);
        Vec3 cur = c.property == ClipProperty::Position ? t.localPosition() : t.localScale();
        cur.x = v[0];
        cur.y = v[1];
        if (c.width == 3) cur.z = v[2];
        c.property == ClipProperty::Position ? t.SetLocalPosition(cur) : t.SetLocalScale(cur);
        break;
      }
      case ClipProperty::PositionX:
      case ClipProperty::PositionY:
      case ClipProperty::PositionZ: {
        Vec3 p = t.localPosition();
        // Uses the enum's order: PositionX, PositionY and PositionZ must stay next to each other,
        // so that PositionY gives index 1.
        p[static_cast<int>(c.property) - static_cast<int>(ClipProperty::PositionX)] = c.values.Evaluate(at)[0];
        t.SetLocalPosition(p);
        break;
      }
      case ClipProperty::ScaleX:
      case ClipProperty::ScaleY: {
        Vec3 s = t.localScale();
        s[c.property == ClipProperty::ScaleX ? 0 : 1] = c.values.Evaluate(at)[0];
        t.SetLocalScale(s);
        break;
      }
      case ClipProperty::Rotation: {
        Vec3 e = t.localEulerAngles();
        e.z = c.values.Evaluate(at)[0];
        t.SetLocalEulerAngles(e);
        break;
      }
      case ClipProperty::Active: {
        bool on = c.active.Evaluate(at);
        if (t.gameObject().activeSelf() != on) t.gameObject().SetActive(on);
        break;
      }
      case ClipProperty::Sprite: {
        const auto* p = GraphicAccess::SpriteOf(*b.graphic);
        auto sprite = c.sprites.Evaluate(at);
        if (p->get(*b.graphic) != sprite) p->set(*b.graphic, sprite);
        break;
      }
      case ClipProperty::Color: {
        auto v = c.values.Evaluate(at);
        const auto* p = GraphicAccess::ColorOf(*b.graphic);
        const Color colour{v[0], v[1], v[2], v[3]};
        if (p->get(*b.graphic) != colour) p->set(*b.graphic, colour);
        break;
      }
      case ClipProperty::Alpha: {
        // Only alpha is replaced, on top of the colour the graphic has now. Curves apply in clip
        // order, so a colour curve listed later overwrites this alpha.
        const auto* p = GraphicAccess::ColorOf(*b.graphic);
        const Color now = p->get(*b.graphic);
        const Color colour = now.WithAlpha(c.values.Evaluate(at)[0]);
        if (now != colour) p->set(*b.graphic, colour);
        break;
      }
    }
  }
  // Each setter asks for a redraw when it changes what is drawn; a pose held between keys (a cue
  // resting between its knocks) changes nothing, and the screen may stay as it is.
}

// Needs a current state with a clip, which Advance has checked. Each component here that has the
// method is called, and a standard exception from one is logged so that the others still get the
// event.
void Animator::FireEvents(double from, double to) {
  const auto* s = state();
  const AnimationClip& clip = *s->clip;
  const std::uint64_t gen = generation_;
  ForEachEventCrossed(clip.eventTimes, clip.length, s->loop, from, to, [&](size_t i) {
    const ClipEvent& e = clip.events[i];
    bool called = false;
    for (auto& c : gameObject().components()) {
      if (!c->Meta().FindMethod(e.method)) continue;
      called = true;
      try {
        CallByName(*c, e.method, e.arg);
      } catch (const std::exception& ex) {
        LogError(c->Describe() + ": " + e.method + ": " + ex.what());
      }
    }
    if (!called) LogError(Describe() + ": " + e.where + ": no component here has a method " + e.method);
    // An event may switch the state, or stop or destroy this animator: then the pass is over.
    return alive() && generation_ == gen && isActiveAndEnabled();
  });
}

void Animator::Advance(float dt) {
  const auto* s = state();
  if (!s || !s->clip) return;
  const std::uint64_t gen = generation_;
  // After Enter the step starts from -1, which puts an event at time 0 ahead of it. fresh_ is
  // cleared before other code can run, so an Enter during this step can set it again for the next.
  const double from = fresh_ ? -1.0 : time_;
  fresh_ = false;
  time_ += static_cast<double>(dt) * speed * s->speed;
  const float length = s->clip->length;
  float at = static_cast<float>(time_);
  if (length > 0)
    at = s->loop ? static_cast<float>(std::fmod(time_, static_cast<double>(length))) : std::min(at, length);
  // A clip that does not loop holds its last pose: sampling it again would change nothing and
  // only ask for a redraw of a still screen.
  const bool atEnd = !s->loop && length > 0 && at >= length;
  if (!(atEnd && heldAtEnd_)) Sample(at);
  heldAtEnd_ = atEnd;
  // An active curve may just have hidden this very object.
  if (generation_ != gen || !isActiveAndEnabled()) return;
  FireEvents(from, time_);
  if (!alive() || generation_ != gen || !isActiveAndEnabled()) return;
  // Comes after the events, so a trigger set by an event can be taken in the same step.
  CheckTransitions();
}

// Takes at most one transition per step. Those with a negative from apply in any state and go
// first, except ones leading to the current state; within each group the first that fits in list
// order wins.
void Animator::CheckTransitions() {
  const float normalized = GetNormalizedTime();
  auto fits = [&](const AnimatorController::Transition& tr) {
    if (!tr.trigger.empty() && !triggers_.count(tr.trigger)) return false;
    if (!tr.boolName.empty() && GetBool(tr.boolName) != tr.boolValue) return false;
    // A negative exit time means no such condition. The small margin absorbs float rounding. In a
    // loop, 0.9 is met from then on, also at 2.3, and not just near the end of each pass.
    if (tr.exitTime >= 0 && normalized + 1e-6f < tr.exitTime) return false;
    return true;
  };
  const AnimatorController::Transition* chosen = nullptr;
  for (const auto& tr : controller->transitions)
    if (tr.from < 0 && tr.to != state_ && fits(tr)) {
      chosen = &tr;
      break;
    }
  if (!chosen)
    for (const auto& tr : controller->transitions)
      if (tr.from == state_ && fits(tr)) {
        chosen = &tr;
        break;
      }
  if (!chosen) return;
  // Only the chosen transition's trigger is used up; other pending triggers wait for a later step.
  if (!chosen->trigger.empty()) ResetTrigger(chosen->trigger);
  Enter(chosen->to, 0);
}

}  // namespace oj
