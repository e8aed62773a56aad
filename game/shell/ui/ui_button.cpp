/*
 * Turns pointer events into the press effect and the click. OnPointerDown accepts a press and sets
 * pressed_, which OnPointerUp and OnDisable use to undo the effect once. Bubble and Lock reach
 * OnClick from the pointer's click, Animator from its clip.
 */
#include "game/shell/ui/ui_button.h"

#include "engine/ui/canvas_group.h"
#include "game/shell/sound_manager.h"

namespace oj {

namespace {
constexpr float kShrunkScale = 0.1f;  // a rest scale this small is an appear clip's start
}

void UIButton::Start() {
  parent = transform().parent();
  Vec3 s = transform().localScale();
  // Only x is tested: a start at 0.05 rests at 1, a start at 0.8 keeps 0.8.
  localScale = s.x <= kShrunkScale ? Vec3(1, 1, 1) : s;
}

bool UIButton::IsInteractable() const { return interactable && CanvasGroup::EffectOn(gameObject()).interactable; }

void UIButton::SetUpEvent(std::function<void()> action) {
  ClickEvent.RemoveAllListeners();
  if (action) ClickEvent.AddListener(this, std::move(action));
}

void UIButton::OnClick() {
  if (SoundManager::Instance) SoundManager::Instance->PlayClickButton();
  ClickEvent.Invoke();
}

void UIButton::ReturnParent() {
  if (parent) transform().SetParent(parent.get(), false);
}

void UIButton::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  switch (Type) {
    case TypeButton::Bubble:
      // Scaling from the rest scale, not the current one, keeps repeated presses from adding up.
      transform().SetLocalScale(localScale * kPressScale);
      break;
    case TypeButton::Animator:
      if (!animator) animator = gameObject().GetComponent<oj::Animator>();
      // A press during the running clip doesn't restart it.
      if (animator && animator->GetCurrentClipName() != "action") animator->Play("Base Layer.action");
      break;
    case TypeButton::Lock:
      break;
  }
}

void UIButton::OnPointerUp(PointerEventData&) {
  // Interactability isn't tested here, so a button switched off while held still shrinks back.
  if (!pressed_) return;
  pressed_ = false;
  if (Type == TypeButton::Bubble) transform().SetLocalScale(localScale);
}

void UIButton::OnPointerClick(PointerEventData&) {
  if (Type == TypeButton::Animator || !IsInteractable()) return;
  OnClick();
}

void UIButton::OnDisable() {
  // A button hidden while held returns to its rest scale now, since clearing pressed_ makes a
  // later release do nothing.
  if (pressed_ && Type == TypeButton::Bubble) transform().SetLocalScale(localScale);
  pressed_ = false;
}

}  // namespace oj
