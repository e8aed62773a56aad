#pragma once
// The game's button. A press shows itself by the button's type; a click plays the click sound and
// runs the click listeners: those bound in the scene, then the one that code set.
//
//   UIButton: {Type: Bubble, ClickEvent: [popup.OnHide]}
//
// Bubble grows to 1.1 times its rest scale while held; Lock shows nothing; Animator plays the
// state "Base Layer.action", whose clip calls OnClick at its end (the pointer's click does
// nothing for it). A button that starts shrunk (x scale 0.1 or less, for an appear clip) rests
// at full size.
#include <functional>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/ui/pointer_events.h"

namespace oj {

OJ_ENUM(TypeButton, Bubble = 0, Lock = 1, Animator = 2)

class UIButton : public Behaviour, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
  DESCRIBE(UIButton, Behaviour, Optional(Type, animator, interactable, ClickEvent), Calls(OnClick))

  // Replaces every listener that code added with `action`; listeners bound in the scene stay.
  void SetUpEvent(std::function<void()> action);
  // Plays the click sound and runs the click listeners.
  void OnClick();
  // Puts the button back under the parent it started under.
  void ReturnParent();

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;

  // Its own flag and every canvas group above it.
  bool IsInteractable() const;

  Ref<Transform> parent;                 // the parent when it started
  TypeButton Type = TypeButton::Bubble;  // how a press shows
  Ref<oj::Animator> animator;            // Animator buttons; taken from the object on first press
  Vec3 localScale{1, 1, 1};              // the rest scale
  bool interactable = true;
  Event<> ClickEvent;

  static constexpr float kPressScale = 1.1f;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  bool pressed_ = false;
};

}  // namespace oj
