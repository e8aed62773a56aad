/*
 * Turns queued platform events into polled pointer, touch, key and wheel state, and routes one
 * held pointer to a blocker or to the handlers on a collider's object. Inject fills queue_,
 * SpreadOver may cut it into slices_, and OnInput takes what is due, passes it to Process and then
 * sends the drag. Press and Release share hold_ as the record of who owns the gesture. Their calls
 * outward go through Deliver and ToBlocker, which log exceptions so that the step carries on.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <exception>

#include "engine/core/app_events.h"
#include "engine/core/log.h"
#include "engine/input/draw_order.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/scratch/scratch_pointer.h"

namespace oj {

namespace {

using platform::EventKind;

bool Lifted(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

ScratchPointer ScratchPointerOf(Engine& engine) {
  Input* input = engine.findSystem<Input>();
  if (!input) return {};
  return {input->MouseButton(), Vec2(input->mouseWorldPosition())};
}

bool HasRunningHandler(const GameObject& o) {
  if (o.destroyed()) return false;
  for (auto& c : o.components())
    if (c->isActiveAndEnabled() && dynamic_cast<PointerHandler*>(c.get())) return true;
  return false;
}

}  // namespace

Input::Input(Engine& engine)
    : engine_(engine),
      feed_(AppEvents::input.Connect([this](const platform::EventList& events) { Feed(events); })),
      spread_(AppEvents::steps.Connect([this](int steps) { SpreadOver(steps); })) {
  // Scratch surfaces poll pointer 0 from here.
  SetScratchPointerReader(ScratchPointerOf);
}

Input::~Input() {
  // The connected callbacks capture this, so both must be gone before the object is.
  AppEvents::input.Disconnect(feed_);
  AppEvents::steps.Disconnect(spread_);
}

Input& Input::Current() { return Engine::Current().system<Input>(); }

void Input::Feed(const platform::EventList& events) {
  for (const platform::Event& e : events) Inject(e);
}

void Input::Inject(const platform::Event& event) {
  if (engine_.suspended()) {
    // Whatever happens meanwhile is not the game's; anything still held is let go on resuming.
    queue_.clear();
    slices_.clear();
    // The events just dropped may include a release, so the flag has the next OnInput let go of
    // whatever is held.
    if (hold_.pointer >= 0 || mouseHeld_ || !touches_.empty() || !keysHeld_.empty()) suspendedWhileHeld_ = true;
    return;
  }
  queue_.push_back(event);
}

void Input::InjectPointer(platform::EventKind kind, Vec2 screen, int pointer) {
  platform::Event e{kind};
  e.pointer = pointer;
  e.x = screen.x;
  e.y = screen.y;
  Inject(e);
}

void Input::SpreadOver(int steps) {
  // Slices left from an earlier spread go first, whole.
  std::vector<platform::Event> waiting;
  for (const auto& slice : slices_) waiting.insert(waiting.end(), slice.begin(), slice.end());
  // The slices hold older events than the queue, so they go in front to keep arrival order.
  queue_.insert(queue_.begin(), waiting.begin(), waiting.end());
  slices_.clear();
  auto rest = std::find_if(queue_.begin(), queue_.end(),
                           [](const platform::Event& e) { return e.kind != EventKind::PointerMove; });
  // An empty queue returns here too, since rest is then both its begin and its end. The events
  // stay in queue_ and are taken whole by the next step.
  if (steps < 2 || rest == queue_.begin()) return;  // nothing moves before the next press or release
  slices_.resize(static_cast<size_t>(steps));
  // Each pointer goes from where it is now to where its last move of the batch takes it.
  std::vector<int> pointers;
  for (auto it = queue_.begin(); it != rest; ++it)
    if (std::find(pointers.begin(), pointers.end(), it->pointer) == pointers.end()) pointers.push_back(it->pointer);
  for (int pointer : pointers) {
    // Searching backwards from rest finds the pointer's last move in the opening run. There is
    // one, because the pointer was collected from that same run.
    auto last = std::find_if(std::make_reverse_iterator(rest), queue_.rend(),
                             [pointer](const platform::Event& e) { return e.pointer == pointer; });
    const Vec2 from = PositionOf(pointer), to{last->x, last->y};
    for (int i = 1; i <= steps; ++i) {
      platform::Event e = *last;
      // With 4 steps, a move from x 100 to x 180 gives the slices 120, 140, 160 and 180. The
      // fraction is 1 in the last slice, so the motion ends at the target.
      const Vec2 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
      e.x = at.x;
      e.y = at.y;
      slices_[static_cast<size_t>(i - 1)].push_back(e);
    }
  }
  // The rest follows the final moves in the last slice, so a release there happens after the
  // finger has reached its end position.
  slices_.back().insert(slices_.back().end(), rest, queue_.end());
  queue_.clear();
}

Vec2 Input::Clamp(Vec2 screen) const {
  if (Camera* cam = Camera::Main()) return cam->ClampToViewport(screen);
  return screen;
}

Vec3 Input::ScreenToWorld(Vec2 screen) const {
  if (Camera* cam = Camera::Main()) return cam->ScreenToWorldPoint(screen);
  return {screen.x / kPixelsPerUnit, -screen.y / kPixelsPerUnit, 0};
}

void Input::AddBlocker(PointerBlocker& blocker, int order) {
  // Adding a blocker again replaces its entry, so it is listed once, with the latest order.
  RemoveBlocker(blocker);
  // Inserting before the first lower order keeps the list descending and leaves equal orders in
  // the sequence they were added.
  auto at = std::find_if(blockers_.begin(), blockers_.end(), [order](const Blocker& b) { return b.order < order; });
  blockers_.insert(at, Blocker{&blocker, order});
}

void Input::RemoveBlocker(PointerBlocker& blocker) {
  std::erase_if(blockers_, [&](const Blocker& b) { return b.blocker == &blocker; });
  // The hold's pointer stays set, so no other pointer can press until this one is released. Its
  // drags and release reach nobody, as ToBlocker skips null.
  if (hold_.blocker == &blocker) hold_.blocker = nullptr;
}

void Input::OnInput() {
  mouseDownThisFrame_ = mouseUpThisFrame_ = false;
  keysDown_.clear();
  keysUp_.clear();
  wheel_ = {0, 0};
  // A lifted touch stays listed for one step so that its Ended or Canceled phase can be polled; it
  // goes now.
  std::erase_if(touches_, Lifted);
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
  // This must follow the clearing above, so that the up flags, released keys and Canceled phases
  // it sets can be polled in this step, and precede the new events, so that it does not release a
  // fresh press.
  if (suspendedWhileHeld_) {
    suspendedWhileHeld_ = false;
    ReleaseEverything();
  }
  std::vector<platform::Event> events;
  if (!slices_.empty()) {
    events = std::move(slices_.front());
    slices_.erase(slices_.begin());
  }
  // While slices remain, newly queued events wait behind them. With 3 slices, the first two steps
  // take one each, and the third takes the last slice plus the queue.
  if (slices_.empty()) {
    events.insert(events.end(), queue_.begin(), queue_.end());
    // Emptied before Process runs, so an event that a handler injects waits for the next step.
    queue_.clear();
  }
  for (const platform::Event& e : events) Process(e);

  if (hold_.pointer >= 0 && !hold_.fresh) {
    int pointer = hold_.pointer;
    Vec2 at = PositionOf(pointer);
    if (hold_.kind == HoldKind::Ui) {
      ToBlocker(hold_.blocker, "OnDrag", [&](PointerBlocker& b) { b.OnDrag(pointer, at); });
    } else if (GameObject* o = hold_.object.get(); o && hold_.kind == HoldKind::Object) {
      PointerEvent e = EventAt(pointer, at);
      e.collider = hold_.collider.get();
      Deliver(*o, "OnPointerDrag", [&](PointerHandler& h) { h.OnPointerDrag(e); });
    }
  }
  hold_.fresh = false;
}

void Input::Process(const platform::Event& e) {
  Vec2 at = Clamp({e.x, e.y});
  switch (e.kind) {
    case EventKind::PointerDown:
      if (e.pointer == 0) {
        mousePosition_ = at;
        if (mouseHeld_) break;  // a second press without a release: the first still holds
        mouseHeld_ = true;
        mouseDownThisFrame_ = true;
      } else {
        // Another press of a finger that is still down is ignored.
        if (FindTouch(e.pointer)) break;
        touches_.push_back(Touch{e.pointer, at, {0, 0}, TouchPhase::Began});
      }
      if (hold_.pointer < 0) Press(e.pointer, at);
      break;
    case EventKind::PointerMove:
      if (e.pointer == 0) {
        mousePosition_ = at;
      } else if (Touch* t = FindTouch(e.pointer)) {
        // Deltas add up over the step: moves from x 10 to 14 and then to 19 give 4 + 5 = 9.
        t->deltaPosition += at - t->position;
        t->position = at;
        // A touch that began in this step keeps Began even if it also moves, so polling code does
        // not miss the press.
        if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
      }
      break;
    case EventKind::PointerUp:
      if (e.pointer == 0) {
        mousePosition_ = at;
        if (!mouseHeld_) break;
        mouseHeld_ = false;
        mouseUpThisFrame_ = true;
      } else {
        Touch* t = FindTouch(e.pointer);
        if (!t) break;
        t->deltaPosition += at - t->position;
        t->position = at;
        t->phase = TouchPhase::Ended;
      }
      if (hold_.pointer == e.pointer) Release(e.pointer, at, true);
      break;
    case EventKind::Wheel:
      wheel_ += Vec2(e.dx, e.dy);
      break;
    case EventKind::KeyDown:
      if (keysHeld_.insert(e.key).second) keysDown_.insert(e.key);  // repeats are not presses
      break;
    case EventKind::KeyUp:
      // The release of a key that is not held, such as one ReleaseEverything already let go, does
      // not show as a key up.
      if (keysHeld_.erase(e.key)) keysUp_.insert(e.key);
      break;
    case EventKind::FocusLost:
      focus_ = false;
      ReleaseEverything();
      break;
    case EventKind::FocusGained:
      focus_ = true;
      break;
    default:
      break;  // window events are the frame loop's
  }
}

void Input::Press(int pointer, Vec2 screen) {
  // The hold is recorded before any callback runs. If nothing is hit it remains with kind None,
  // which still keeps other pointers from being routed.
  hold_ = Hold{};
  hold_.pointer = pointer;
  hold_.fresh = true;
  // The loop walks a copy, so a callback may add or remove blockers without invalidating it.
  for (const Blocker& b : std::vector<Blocker>(blockers_)) {
    bool hit = false;
    // If HitTest throws, hit stays false and the press passes on to the next blocker.
    ToBlocker(b.blocker, "HitTest", [&](PointerBlocker& x) { hit = x.HitTest(screen); });
    if (!hit) continue;
    hold_.kind = HoldKind::Ui;
    // Set before OnPress, so that a RemoveBlocker call made inside it can clear the pointer.
    hold_.blocker = b.blocker;
    ToBlocker(b.blocker, "OnPress", [&](PointerBlocker& x) { x.OnPress(pointer, screen); });
    return;
  }
  Collider2D* c = Pick(screen);
  if (!c) return;
  hold_.kind = HoldKind::Object;
  hold_.object = &c->gameObject();
  hold_.collider = c;
  PointerEvent e = EventAt(pointer, screen);
  e.collider = c;
  Deliver(c->gameObject(), "OnPointerDown", [&](PointerHandler& h) { h.OnPointerDown(e); });
}

void Input::Release(int pointer, Vec2 screen, bool click) {
  // The hold is taken out first, so callbacks see no hold in progress and cannot release the same
  // one again.
  Hold h = std::move(hold_);
  hold_ = Hold{};
  if (h.kind == HoldKind::Ui) {
    ToBlocker(h.blocker, "OnRelease", [&](PointerBlocker& b) { b.OnRelease(pointer, screen); });
    return;
  }
  GameObject* o = h.object.get();
  if (h.kind != HoldKind::Object || !o) return;
  Collider2D* pressed = h.collider.get();
  // Judged before OnPointerUp is delivered, because a handler may move or disable the collider.
  // ReleaseEverything passes click as false, so a gesture it cuts short ends without a click.
  bool over = click && pressed && Pick(screen) == pressed;
  PointerEvent e = EventAt(pointer, screen);
  e.collider = pressed;
  Deliver(*o, "OnPointerUp", [&](PointerHandler& x) { x.OnPointerUp(e); });
  // The reference is asked again, since OnPointerUp may have destroyed the object.
  if (over && h.object.get()) Deliver(*o, "OnPointerClick", [&](PointerHandler& x) { x.OnPointerClick(e); });
}

void Input::ReleaseEverything() {
  if (hold_.pointer >= 0) Release(hold_.pointer, PositionOf(hold_.pointer), false);
  if (mouseHeld_) {
    mouseHeld_ = false;
    mouseUpThisFrame_ = true;
  }
  for (Touch& t : touches_)
    if (!Lifted(t)) t.phase = TouchPhase::Canceled;
  for (const std::string& k : keysHeld_) keysUp_.insert(k);
  keysHeld_.clear();
}

Collider2D* Input::Pick(Vec2 screen) const {
  auto* physics = engine_.findSystem<Physics2D>();
  if (!physics) return nullptr;
  Collider2D* best = nullptr;
  float bestZ = 0;
  for (Collider2D* c : physics->OverlapPointAll(Vec2(ScreenToWorld(screen)))) {
    // A collider without a running handler is passed over, so it does not shield one behind it.
    if (!HasRunningHandler(c->gameObject())) continue;
    float z = c->transform().position().z;
    // Draw order matters only when z is exactly equal: z 1 beats z 2 whichever is drawn on top.
    if (!best || z < bestZ || (z == bestZ && IsDrawnOver(c->gameObject(), best->gameObject()))) {
      best = c;
      bestZ = z;
    }
  }
  return best;
}

PointerEvent Input::EventAt(int pointer, Vec2 screen) const {
  PointerEvent e;
  e.pointer = pointer;
  e.screen = screen;
  e.world = ScreenToWorld(screen);
  return e;
}

Vec2 Input::PositionOf(int pointer) const {
  if (pointer != 0)
    for (const Touch& t : touches_)
      if (t.pointer == pointer) return t.position;
  return mousePosition_;
}

// Lifted touches are skipped, so a finger that lifts and presses again within one step gets a new
// entry beside the old one.
Touch* Input::FindTouch(int pointer) {
  for (Touch& t : touches_)
    if (t.pointer == pointer && !Lifted(t)) return &t;
  return nullptr;
}

// Calls every running handler on the object; one that throws is logged and the rest go on.
template <class Fn>
void Input::Deliver(GameObject& o, const char* what, Fn&& call) {
  if (o.destroyed()) return;
  // References are gathered before any call, because a handler may remove components or destroy
  // the object. Each is resolved and checked again just before its turn.
  std::vector<Ref<Component>> handlers;
  for (auto& c : o.components())
    if (dynamic_cast<PointerHandler*>(c.get())) handlers.emplace_back(c.get());
  for (auto& r : handlers) {
    Component* c = r.get();
    if (!c || !c->isActiveAndEnabled() || c->gameObject().destroyed()) continue;
    try {
      call(*dynamic_cast<PointerHandler*>(c));
    } catch (const std::exception& e) {
      LogError(c->Describe() + ": " + what + ": " + e.what());
    } catch (...) {
      LogError(c->Describe() + ": " + what + ": unknown exception");
    }
  }
}

// Since exceptions stop here, a blocker whose OnPress throws keeps the hold and still gets its
// drags and release.
template <class Fn>
void Input::ToBlocker(PointerBlocker* b, const char* what, Fn&& call) {
  if (!b) return;
  try {
    call(*b);
  } catch (const std::exception& e) {
    LogError(std::string("UI: ") + what + ": " + e.what());
  } catch (...) {
    LogError(std::string("UI: ") + what + ": unknown exception");
  }
}

}  // namespace oj
