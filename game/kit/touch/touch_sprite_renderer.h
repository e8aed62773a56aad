#pragma once
// The pointer input of a level object: it sits on an object with a box collider, drops input
// while play is frozen or a dialog is open, and passes presses, drags and releases on to its
// subscribers. Its enabled state is the kit's flag of progress: a touch is consumed when
// ActiveFalse disables it, and phases and requirements test exactly that.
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

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  BoxCollider2D* FindBox();

  BoxCollider2D* box_ = nullptr;
  Vec2 size_{0, 0};
  Vec2 pointerScreen_{0, 0};
};

}  // namespace oj
