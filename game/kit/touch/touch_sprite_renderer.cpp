#include "game/kit/touch/touch_sprite_renderer.h"

#include <algorithm>

#include "engine/physics/box_collider_2d.h"
#include "game/kit/item/level_link.h"
#include "game/kit/phase/phase_handler.h"

namespace oj {

BoxCollider2D* TouchSpriteRenderer::FindBox() {
  if (!box_ || !box_->alive()) box_ = gameObject().GetComponent<BoxCollider2D>();
  return box_;
}

void TouchSpriteRenderer::Start() {
  if (BoxCollider2D* box = FindBox()) {
    box->size = {std::max(box->size.x, kMinSide), std::max(box->size.y, kMinSide)};
    size_ = box->size;
  }
}

void TouchSpriteRenderer::ActiveFalse() {
  if (BoxCollider2D* box = FindBox()) box->SetEnabled(false);
  SetEnabled(false);
}

void TouchSpriteRenderer::ActiveTrue() {
  if (BoxCollider2D* box = FindBox()) box->SetEnabled(true);
  SetEnabled(true);
}

void TouchSpriteRenderer::OnPointerDown(const PointerEvent& e) {
  if (level_link::InputBlocked()) return;
  DeliverHeldRelease();
  pointerScreen_ = e.screen;
  pressed_ = true;
  eventOnMouseDown.Raise();
  PhaseHandler::SetCurrentTouch.Raise(this);
}

void TouchSpriteRenderer::OnPointerDrag(const PointerEvent& e) {
  if (level_link::InputBlocked()) return;
  DeliverHeldRelease();
  pointerScreen_ = e.screen;
  eventOnMouseDrag.Raise();
}

void TouchSpriteRenderer::OnPointerUp(const PointerEvent& e) {
  if (level_link::InputBlocked()) {
    // Lost, it would leave the tool held for good; it goes out when play goes on, where the
    // last delivered drag left the pointer.
    if (pressed_) releaseHeld_ = true;
    return;
  }
  releaseHeld_ = false;
  pointerScreen_ = e.screen;
  Release();
}

void TouchSpriteRenderer::Release() {
  pressed_ = false;
  eventOnMouseUp.Raise();
  PhaseHandler::SetCurrentTouch.Raise(nullptr);
}

void TouchSpriteRenderer::DeliverHeldRelease() {
  if (!releaseHeld_) return;
  releaseHeld_ = false;
  Release();
}

void TouchSpriteRenderer::Update() {
  if (releaseHeld_ && !level_link::InputBlocked()) DeliverHeldRelease();
}

void TouchSpriteRenderer::OnDisable() {
  // A disabled touch hears nothing more: a release it still owed is not delivered.
  pressed_ = false;
  releaseHeld_ = false;
  PhaseHandler::CheckTouchDisable.Raise(this);
}

}  // namespace oj
