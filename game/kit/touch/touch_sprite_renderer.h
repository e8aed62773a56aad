#pragma once
// The pointer input of a level object: it sits on an object with a box collider, drops input
// while play is frozen or a dialog is open, and passes presses, drags and releases on to its
// subscribers. Its enabled state is the kit's flag of progress: a touch is consumed when
// ActiveFalse disables it, and phases and requirements test exactly that.
//
// A hold that a freeze interrupts still ends: a release dropped while its press had gone through
// is delivered as soon as input is taken again (before any newer event), so no tool stays held,
// no scratch gate stays open and no loop keeps playing.
#include "engine/core/behaviour.h"
#include "engine/core/signal.h"
#include "engine/input/pointer_handler.h"

namespace oj {

class BoxCollider2D;

class TouchSpriteRenderer : public Behaviour, public PointerHandler {
 public:
  DESCRIBE(TouchSpriteRenderer, Behaviour, Calls(ActiveFalse, ActiveTrue))

  // Touch sources start before the behaviours that subscribe to them (after the controller and
  // the camera fit), so their raised collider size is known to every drop test.
  static constexpr int kStartOrder = -50;
  // The smallest side of a touch's collider, in units: small objects stay easy to press.
  static constexpr float kMinSide = 1.0f;

  int StartOrder() const override { return kStartOrder; }

  Transform& myTransform() { return transform(); }
  // The collider's size after the start step raised it.
  Vec2 size() const { return size_; }
  BoxCollider2D* GetBox() const { return box_; }
  // Where the holding pointer was at its last press, drag or release, in window pixels.
  Vec2 pointerScreen() const { return pointerScreen_; }

  // Consumes the touch: its collider and then the component are disabled, which raises
  // PhaseHandler::CheckTouchDisable before this returns.
  void ActiveFalse();
  // Makes it pressable again; raises nothing.
  void ActiveTrue();

  Signal<> eventOnMouseDown;
  Signal<> eventOnMouseDrag;
  Signal<> eventOnMouseUp;

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

  // A release dropped by the input guard is waiting to be delivered.
  bool releaseHeld() const { return releaseHeld_; }

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  BoxCollider2D* FindBox();
  void Release();
  // Delivers a held release once input is taken again.
  void DeliverHeldRelease();

  BoxCollider2D* box_ = nullptr;
  Vec2 size_{0, 0};
  Vec2 pointerScreen_{0, 0};
  bool pressed_ = false;      // a press went through and its release has not
  bool releaseHeld_ = false;  // that release came while input was blocked
};

}  // namespace oj
