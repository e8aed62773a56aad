/*
 * Turns pointer events into presses and clicks; pressed_ pairs OnPressed with one OnReleased,
 * whether the pointer goes up or the button is disabled first.
 */
#include "engine/ui/button.h"

#include "engine/ui/canvas_group.h"

namespace oj {

bool Button::IsInteractable() const { return interactable && CanvasGroup::EffectOn(gameObject()).interactable; }

void Button::Click() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  OnPressed();
}

void Button::OnPointerUp(PointerEventData&) {
  // Interactability is not asked here, so a button locked while held still releases.
  if (!pressed_) return;
  pressed_ = false;
  OnReleased();
}

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnDisable() {
  if (!pressed_) return;
  pressed_ = false;
  OnReleased();
}

}  // namespace oj
