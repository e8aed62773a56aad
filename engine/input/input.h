#pragma once
// Pointer, touch and key input. The frame loop's events arrive once a frame through
// AppEvents::input (the playtest driver injects its gestures through the same door, and scratch
// surfaces poll pointer 0 from here); the input step of each logic
// frame then updates the polled state and routes the pointer:
//
// - A press goes to the UI when an element under it blocks hits (PointerBlocker), otherwise to
//   the nearest enabled collider whose object has a running PointerHandler: smallest world z
//   first, then the one drawn over the others (draw_order.h). Every such handler on that object
//   hears it.
// - One pointer holds at a time: the first one pressed, whether or not it hit anything. A second
//   finger never takes the hold over; losing focus releases it.
// - Drag goes to the holder on every later frame while held, moved or not; release when it lifts.
// - Positions are clamped to the camera's viewport.
// - When the frame loop runs several steps for one frame's events (AppEvents::steps), the
//   pointer motion that opens the batch is spread evenly over those steps, and whatever follows
//   it (a release, a press, keys) comes in the last one. No step then sees a moving finger stand
//   still, so the last drag before a release still has the finger's speed.
//
// While the engine is suspended every event is dropped; a hold that was on when the engine was
// suspended is released when it resumes, since the pointer may have lifted meanwhile.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/reflect.h"
#include "engine/input/pointer_blocker.h"
#include "engine/input/pointer_handler.h"
#include "platform/window/events.h"

namespace oj {

OJ_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled)

struct Touch {
  int pointer = 1;           // 1 + finger index, as the platform numbers it
  Vec2 position{0, 0};       // window pixels, clamped to the viewport
  Vec2 deltaPosition{0, 0};  // pixels moved this frame
  TouchPhase phase = TouchPhase::Began;
};

class Input : public System {
 public:
  explicit Input(Engine& engine);
  SystemOrder order() const override { return SystemOrder::Input; }
  ~Input() override;

  // The input of the running engine.
  static Input& Current();

  // The platform's events since the last frame; they take effect at the next input step.
  void Feed(const platform::EventList& events);
  // One event as if from the platform.
  void Inject(const platform::Event& event);
  void InjectPointer(platform::EventKind kind, Vec2 screen, int pointer = 0);
  // Shares the events waiting for the next step out over the next `steps` steps (see above).
  void SpreadOver(int steps);

  // Pointer 0 (the mouse) this frame. Every press shows: a press and release within one frame
  // reads as down, held and up.
  bool MouseButtonDown() const { return mouseDownThisFrame_; }
  bool MouseButton() const { return mouseHeld_ || mouseDownThisFrame_; }
  bool MouseButtonUp() const { return mouseUpThisFrame_; }
  Vec2 mousePosition() const { return mousePosition_; }  // pixels, clamped
  Vec3 mouseWorldPosition() const { return ScreenToWorld(mousePosition_); }

  // Fingers down this frame, and those lifted this frame (phase Ended or Canceled), in press order.
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
  const std::vector<Touch>& touches() const { return touches_; }

  // Keys by the platform's names ("Escape", "Space", "A" ...).
  bool GetKeyDown(std::string_view key) const { return Has(keysDown_, key); }
  bool GetKey(std::string_view key) const { return Has(keysHeld_, key); }
  bool GetKeyUp(std::string_view key) const { return Has(keysUp_, key); }

  Vec2 wheelDelta() const { return wheel_; }  // steps this frame; y > 0 scrolls up
  bool hasFocus() const { return focus_; }

  // The UI canvases; higher orders are asked first.
  void AddBlocker(PointerBlocker& blocker, int order = 0);
  void RemoveBlocker(PointerBlocker& blocker);

  // The hold in progress, if any.
  bool holding() const { return hold_.pointer >= 0; }
  int holdingPointer() const { return hold_.pointer; }
  GameObject* heldObject() const { return hold_.object.get(); }

  // A screen point (clamped) in the world, through the main camera; without one, 100 pixels a unit
  // from the top left corner.
  Vec3 ScreenToWorld(Vec2 screen) const;
  Vec2 Clamp(Vec2 screen) const;

  void OnInput() override;

 private:
  enum class HoldKind { None, Ui, Object };
  struct Hold {
    int pointer = -1;  // -1: no hold
    HoldKind kind = HoldKind::None;
    PointerBlocker* blocker = nullptr;
    Ref<GameObject> object;
    Ref<Collider2D> collider;
    bool fresh = false;  // pressed this frame: no drag yet
  };
  struct Blocker {
    PointerBlocker* blocker;
    int order;
  };

  static bool Has(const std::set<std::string, std::less<>>& s, std::string_view key) { return s.find(key) != s.end(); }
  void Process(const platform::Event& e);
  void Press(int pointer, Vec2 screen);
  void Release(int pointer, Vec2 screen, bool click);
  void ReleaseEverything();
  Collider2D* Pick(Vec2 screen) const;
  PointerEvent EventAt(int pointer, Vec2 screen) const;
  Vec2 PositionOf(int pointer) const;
  Touch* FindTouch(int pointer);
  template <class Fn>
  void Deliver(GameObject& o, const char* what, Fn&& call);
  template <class Fn>
  void ToBlocker(PointerBlocker* b, const char* what, Fn&& call);

  Engine& engine_;
  ConnectionId feed_;
  ConnectionId spread_;
  std::vector<platform::Event> queue_;
  std::vector<std::vector<platform::Event>> slices_;  // one a step, the next first, from SpreadOver
  bool suspendedWhileHeld_ = false;

  bool mouseHeld_ = false;
  bool mouseDownThisFrame_ = false;
  bool mouseUpThisFrame_ = false;
  Vec2 mousePosition_{0, 0};
  std::vector<Touch> touches_;
  std::set<std::string, std::less<>> keysHeld_, keysDown_, keysUp_;
  Vec2 wheel_{0, 0};
  bool focus_ = true;

  std::vector<Blocker> blockers_;
  Hold hold_;
};

}  // namespace oj
