#pragma once
// A button: a press that is released over it clicks it, unless the press became a drag (a
// button in a scroll list scrolls the list instead) or the button is not interactable (its own
// flag, or a canvas group above it).
//
//   Button: {onClick: [popup.OnHome, {call: sound.Play, arg: click}]}
//
// Subclasses show the press through OnPressed / OnReleased (a bubble that grows while held);
// code listens to `onClick` with AddListener.
#include "engine/core/behaviour.h"
#include "engine/ui/pointer_events.h"

namespace oj {

class Button : public Behaviour, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
  DESCRIBE(Button, Behaviour, Optional(interactable, onClick), Calls(Click))

  // Interactable by its own flag and every canvas group above it.
  bool IsInteractable() const;
  void SetInteractable(bool on) { interactable = on; }
  bool isPressed() const { return pressed_; }
  // Clicks as if pressed and released on it (no press is shown).
  void Click();

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;

  bool interactable = true;
  Event<> onClick;

 protected:
  // The press starts and ends; the press ends as well when the button is disabled while held.
  virtual void OnPressed() {}
  virtual void OnReleased() {}
  void OnDisable() override;

 private:
  bool pressed_ = false;
};

}  // namespace oj
