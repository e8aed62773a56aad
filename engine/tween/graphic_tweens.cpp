// Tweens of drawn things (colours, fades, fills, anchored positions, materials), of the camera
// and of plain values; delayed calls; killing by target.
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/graphic_access.h"
#include "engine/tween/tween.h"
#include "engine/tween/value_tween.h"

namespace oj {

namespace {

// Each tween in this file but the delayed call is built here. The duration is set on the tween
// after the spawn, and the handle shares the tween so options can still be chained on. `target` is
// what KillTweens matches against.
template <class V>
TweenHandle Spawn(Component& owner, const Handled* target, std::function<V()> get, std::function<void(V)> set, V end,
                  float duration) {
  auto tw = SpawnTween<ValueTween<V>>(owner, target, std::move(get), std::move(set), end);
  tw->duration = duration;
  return TweenHandle(tw);
}

// The empty handle keeps call chains working: options set on it do nothing, Done() is true at once
// so a co_await does not hang, and a sequence refuses it without adding time. An OnComplete given
// to it never runs.
TweenHandle Missing(const Component& target, const char* what) {
  LogError(target.Describe() + ": has no " + what + " to tween");
  return {};
}

// Does nothing for its duration; its completion is the call.
class PauseTween final : public Tweener {
 public:
  using Tweener::Tweener;

 protected:
  void Write(const TweenPoint&) override {}
};

}  // namespace

// The accessors and the component pointer are captured by value, not through `this`: MakeTween
// returns this object as a temporary, and the tween outlives it. `oj::Color` is spelled out
// because the method's own name hides the type inside the class.
TweenHandle GraphicTweens::Color(oj::Color to, float d) {
  const auto* p = GraphicAccess::ColorOf(target_);
  if (!p) return Missing(target_, "colour");
  Component* c = &target_;
  return Spawn<oj::Color>(
      owner_, c, [p, c] { return p->get(*c); }, [p, c](oj::Color v) { p->set(*c, v); }, to, d);
}

// The setter reads the colour again at each step and replaces only its alpha, so red, green and
// blue changed meanwhile are kept. A Color tween writes alpha too, so made after a fade it wins
// over it.
TweenHandle GraphicTweens::Fade(float alpha, float d) {
  const auto* p = GraphicAccess::ColorOf(target_);
  if (!p) return Missing(target_, "colour");
  Component* c = &target_;
  return Spawn<float>(
      owner_, c, [p, c] { return p->get(*c).a; }, [p, c](float a) { p->set(*c, p->get(*c).WithAlpha(a)); }, alpha, d);
}

TweenHandle GraphicTweens::Fill(float to, float d) {
  const auto* p = GraphicAccess::FillOf(target_);
  if (!p) return Missing(target_, "fill amount");
  Component* c = &target_;
  return Spawn<float>(
      owner_, c, [p, c] { return p->get(*c); }, [p, c](float v) { p->set(*c, v); }, to, d);
}

TweenHandle GraphicTweens::AnchorPos(Vec2 to, float d) {
  const auto* p = GraphicAccess::AnchoredPositionOf(target_);
  if (!p) return Missing(target_, "anchored position");
  Component* c = &target_;
  return Spawn<Vec2>(
      owner_, c, [p, c] { return p->get(*c); }, [p, c](Vec2 v) { p->set(*c, v); }, to, d);
}

TweenHandle GraphicTweens::AnchorPosX(float to, float d) {
  const auto* p = GraphicAccess::AnchoredPositionOf(target_);
  if (!p) return Missing(target_, "anchored position");
  Component* c = &target_;
  return Spawn<float>(
      owner_, c, [p, c] { return p->get(*c).x; },
      [p, c](float v) {
        // Starting from the present position leaves y to others: AnchorPosX(100) and
        // AnchorPosY(50) running together end at (100, 50).
        Vec2 a = p->get(*c);
        a.x = v;
        p->set(*c, a);
      },
      to, d);
}

TweenHandle GraphicTweens::AnchorPosY(float to, float d) {
  const auto* p = GraphicAccess::AnchoredPositionOf(target_);
  if (!p) return Missing(target_, "anchored position");
  Component* c = &target_;
  return Spawn<float>(
      owner_, c, [p, c] { return p->get(*c).y; },
      [p, c](float v) {
        Vec2 a = p->get(*c);
        a.y = v;
        p->set(*c, a);
      },
      to, d);
}

// `name` is copied into both functions, since the caller's string may be gone by the first step.
TweenHandle GraphicTweens::MaterialFloat(const std::string& name, float to, float d) {
  const auto* p = GraphicAccess::MaterialFloatOf(target_);
  if (!p) return Missing(target_, "material");
  Component* c = &target_;
  return Spawn<float>(
      owner_, c, [p, c, name] { return p->get(*c, name); }, [p, c, name](float v) { p->set(*c, name, v); }, to, d);
}

TweenHandle GraphicTweens::MaterialColor(const std::string& name, oj::Color to, float d) {
  const auto* p = GraphicAccess::MaterialColorOf(target_);
  if (!p) return Missing(target_, "material");
  Component* c = &target_;
  return Spawn<oj::Color>(
      owner_, c, [p, c, name] { return p->get(*c, name); }, [p, c, name](oj::Color v) { p->set(*c, name, v); }, to, d);
}

// As with Fade, only alpha is replaced in the named colour, and it is read afresh for each write.
TweenHandle GraphicTweens::MaterialFade(const std::string& name, float alpha, float d) {
  const auto* p = GraphicAccess::MaterialColorOf(target_);
  if (!p) return Missing(target_, "material");
  Component* c = &target_;
  return Spawn<float>(
      owner_, c, [p, c, name] { return p->get(*c, name).a; },
      [p, c, name](float a) { p->set(*c, name, p->get(*c, name).WithAlpha(a)); }, alpha, d);
}

CameraTweens MakeTween(Component& owner, Camera& target) { return {owner, target}; }

// A camera has its size and background as members, so there is no accessor to look up and no empty
// handle to return. Reads take the field, writes go through the setter.
TweenHandle CameraTweens::OrthoSize(float to, float d) {
  Camera* c = &target_;
  return Spawn<float>(
      owner_, c, [c] { return c->orthographicSize; }, [c](float v) { c->SetOrthographicSize(v); }, to, d);
}

TweenHandle CameraTweens::BackgroundColor(Color to, float d) {
  Camera* c = &target_;
  return Spawn<Color>(
      owner_, c, [c] { return c->backgroundColor; }, [c](Color v) { c->SetBackgroundColor(v); }, to, d);
}

// The two functions are copied, not moved, so one ValueTweens can start several tweens. The target
// is null because nothing here knows which object the functions write.
template <class V>
TweenHandle ValueTweens<V>::To(V end, float duration) {
  return Spawn<V>(owner_, nullptr, value_.get, value_.set, end, duration);
}
// To is defined only in this file, so a further value type needs a line here and its extern twin
// in tween.h, or callers fail to link.
template class ValueTweens<float>;
template class ValueTweens<Vec2>;
template class ValueTweens<Vec3>;
template class ValueTweens<Color>;

// The call is the tween's completion, so killing the handle plainly drops it, while Complete()
// runs it at once.
TweenHandle DelayedCall(Component& owner, float seconds, std::function<void()> fn) {
  auto tw = SpawnTween<PauseTween>(owner, nullptr);
  tw->duration = seconds;
  // Makes the system feed it the unscaled delta. Inside a sequence this has no effect, as the
  // system skips nested tweens and the sequence places them by its own clock.
  tw->realTime = true;
  tw->onComplete = std::move(fn);
  return TweenHandle(tw);
}

int KillTweens(const Component& target, bool complete) {
  auto* system = target.engine().findSystem<TweenSystem>();
  // Kill takes a void pointer and compares addresses, so the cast must give the same Handled base
  // that Spawn records. A sequence with a child writing the target is ended whole, and counts as
  // one.
  return system ? system->Kill(static_cast<const Handled*>(&target), complete) : 0;
}

// A sequence counts as one tween, its children not at all. An engine without a tween system gives
// 0.
int ActiveTweenCount(Engine& engine) {
  auto* system = engine.findSystem<TweenSystem>();
  return system ? system->ActiveCount() : 0;
}

}  // namespace oj
