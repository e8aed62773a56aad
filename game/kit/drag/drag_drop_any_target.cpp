/*
 * Start records the resting order and angle, a press enlarges and straightens the item, and drags
 * pull it after the pointer. The release scans the slots in list order; the first free one it
 * overlaps is marked as taken, and the item's touch is made inactive. A miss restores the order
 * and angle.
 */
#include "game/kit/drag/drag_drop_any_target.h"

#include "engine/physics/box_collider_2d.h"
#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/level_link.h"

namespace oj {

bool DragDropAnyTarget::SquareOverlaps(Vec2 item, float a, Vec2 slot, float b) {
  // With an item side of 1 and a slot of side 2 at x 5, item x from 4 to 7 passes; y works the
  // same way.
  return slot.y <= item.y + a && slot.x <= item.x + a && item.x <= slot.x + b && item.y <= slot.y + b;
}

void DragDropAnyTarget::Start() {
  sortingOrderBegin = render ? render->sortingOrder : 0;
  rotateBegin = ZDegrees(touch->myTransform().rotation());
  touch->eventOnMouseUp.Connect(this, &DragDropAnyTarget::OnUp);
  touch->eventOnMouseDrag.Connect(this, &DragDropAnyTarget::OnDrag);
  touch->eventOnMouseDown.Connect(this, &DragDropAnyTarget::OnDown);
}

void DragDropAnyTarget::OnDown() {
  Transform& t = touch->myTransform();
  Tween(t).Scale(carry::kLiftScale, kLiftSeconds);
  Tween(t).Rotate({0, 0, 0}, kLiftSeconds);
  Vec3 p = t.position();
  // The depth is taken anew at each press and survives the drag, because OnDrag calls Follow
  // without pullZ, which keeps z.
  t.SetPosition({p.x, p.y, level_link::TakeDragDepth()});
  if (render) render->SetSortingOrder(LayerDrag);
  level_link::PlayPick(clipPick);
}

void DragDropAnyTarget::OnDrag() { carry::Follow(touch->myTransform(), carry::PointerWorld(*touch)); }

void DragDropAnyTarget::OnUp() {
  Transform& t = touch->myTransform();
  Tween(t).Scale(1.0f, kLiftSeconds);
  // The test uses the item's own position, which trails the pointer slightly, not the pointer's.
  Vec2 at(t.position());
  for (size_t i = 0; i < listTransTargetDrops.size(); ++i) {
    auto& slot = listTransTargetDrops[i];
    if (!slot || slot->HasItem()) continue;
    if (!RectOverlaps(at, touch->size(), Vec2(slot->position()), sizeDrop)) continue;
    // Marked before any event runs, so a handler that looks at this slot already finds it taken.
    slot->SetHasItem();
    touch->ActiveFalse();
    if (render) render->SetSortingOrder(slot->LayerDrop());
    // A slot without a drop point of its own (a short list) keeps the item where it landed.
    Vec2 local = i < listLocalPosDrops.size() ? listLocalPosDrops[i] : Vec2(t.localPosition());
    Tween(t).LocalMove({local.x, local.y, 0}, kLiftSeconds);
    float slotAngle = ZDegrees(slot->transform().rotation());
    // The press has already turned the item towards 0 degrees, so only a slot with another angle
    // needs a turn.
    if (slotAngle != 0) Tween(t).Rotate({0, 0, slotAngle}, kLiftSeconds);
    onDoneEvent.Invoke();
    if (sprOn) {
      sprOn->gameObject().SetActive(true);
      gameObject().SetActive(false);
    }
    Done();
    level_link::PlayPut(clipPut);
    return;
  }
  if (render) render->SetSortingOrder(sortingOrderBegin);
  Tween(t).Rotate({0, 0, rotateBegin}, kLiftSeconds);
  onFailEvent.Invoke();
  level_link::PlayPut(clipPut);
}

void DragDropAnyTarget::UpdateReferences() {
  render = gameObject().GetComponent<SpriteRenderer>();
  touch = gameObject().GetComponent<TouchSpriteRenderer>();
  // Without a box collider, sizeDrop keeps the value it had.
  if (auto* box = gameObject().GetComponent<BoxCollider2D>()) sizeDrop = box->size;
  listLocalPosDrops.clear();
  for (auto& slot : listTransTargetDrops)
    if (slot) listLocalPosDrops.emplace_back(slot->localPosition());
}

}  // namespace oj
