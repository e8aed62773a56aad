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
  pointerScreen_ = e.screen;
  eventOnMouseDown.Raise();
  PhaseHandler::SetCurrentTouch.Raise(this);
}

void TouchSpriteRenderer::OnPointerDrag(const PointerEvent& e) {
  if (level_link::InputBlocked()) return;
  pointerScreen_ = e.screen;
  eventOnMouseDrag.Raise();
}

void TouchSpriteRenderer::OnPointerUp(const PointerEvent& e) {
  if (level_link::InputBlocked()) return;
  pointerScreen_ = e.screen;
  eventOnMouseUp.Raise();
  PhaseHandler::SetCurrentTouch.Raise(nullptr);
}

void TouchSpriteRenderer::OnDisable() { PhaseHandler::CheckTouchDisable.Raise(this); }

}  // namespace oj
