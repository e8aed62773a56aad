/*
 * Carries a button from pointer down to pointer up: the press lifts it and raises its sorting
 * order, drag events draw it towards the finger, and the release compares its world position with
 * the slot's. A hit goes on to Place(), which counts the item, reports it to level44_IntroOutro_H
 * and switches the collider off; a miss leaves the button where it is.
 */
#include "game/levels/level044/level44_drag_drop_button_h.h"

#include <cmath>

#include "engine/tween/tween.h"
#include "game/kit/item/level_link.h"

namespace oj {

void Level44_DragDropButton_H::Start() { resetLayerDrop = render->sortingOrder; }

void Level44_DragDropButton_H::OnPointerDown(const PointerEvent&) {
  Transform& t = transform();
  Tween(t).Scale(1.1f, kScaleSeconds);
  Tween(t).Rotate({0, 0, 0}, kTurnSeconds);
  t.SetLocalPosition(t.localPosition() + Vec3(0, kLift, 0));
  level_link::PlayPick(clipPick);
  render->SetSortingLayerName("Item");
  render->SetSortingOrder(LayerDrag);
}

void Level44_DragDropButton_H::OnPointerDrag(const PointerEvent& e) {
  Transform& t = transform();
  const Vec3 aim = level_link::ScreenToWorld(e.screen) + Vec3(0, kLift, 0);
  const Vec3 p = t.position();
  // Covers nine tenths of the remaining gap per event: from x = 0 with the aim at 10 it moves to
  // 9, then to 9.9. z is drawn to 0 the same way.
  t.SetPosition({p.x + (aim.x - p.x) * kFollow, p.y + (aim.y - p.y) * kFollow, p.z + (0 - p.z) * kFollow});
}

void Level44_DragDropButton_H::OnPointerUp(const PointerEvent&) {
  Tween(transform()).Scale(1, kScaleSeconds);
  level_link::PlayPut(clipPut);
  const Vec3 p = transform().position(), slot = dropTarget->position();
  if (std::abs(p.x - slot.x) <= distanceX && std::abs(p.y - slot.y) <= distanceY) {
    Place();
  } else {
    render->SetSortingOrder(resetLayerDrop);
  }
}

void Level44_DragDropButton_H::Place() {
  const Vec3 destination = isNewCheck ? dropTarget->localPosition() : dropTarget->position();
  render->SetSortingOrder(LayerDrop);
  Tween(transform()).LocalMove(destination, kPlaceSeconds);
  Done();
  level44_IntroOutro_H->TrackDoneLevel(this);
  boxCollider->SetEnabled(false);
}

}  // namespace oj
