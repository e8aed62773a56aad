/*
 * Runs a drag from press to release and supplies the pieces from which concrete items build their
 * outcomes. StartAndSubscribe ties the touch's signals to the virtual handlers, and OnUp runs the
 * hit test and hands over to OnUpTrue or OnUpFalse. RotateBack and MoveHome return to values saved
 * at start, so these must be taken before the first press. Hit tests compare world positions,
 * while the moves home and to the target use local ones.
 */
#include "game/kit/drag/idrag_drop_item.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/level_link.h"
#include "game/shell/module.h"

namespace oj {

namespace {
constexpr const char* kItemLayer = "Item";
constexpr float kRandomTurn = 50.0f;  // degrees either way
constexpr Vec2 kRandomSpread{3.5f, 6.0f};
}  // namespace

void IDragDropItem::Awake() {
  // This check only logs: play goes on, and DrawnCentre then centres the zone on the target's
  // position.
  if (dropZone == Vec2(0) || !trfDrop) return;
  auto* sprite = trfDrop->gameObject().GetComponent<SpriteRenderer>();
  if (!sprite || !sprite->sprite)
    LogError(gameObject().Path() + ": dropZone is centred on " + trfDrop->gameObject().Path() +
             ", which draws no sprite");
}

void IDragDropItem::Start() {
  rotateBegin = ZDegrees(touch->myTransform().rotation());
  // Only the size is raised, not offsetDrop: a side of 0.4 with offset -0.2 becomes 1, which puts
  // the far edge 0.8 from the target's position.
  sizeDrop = {std::max(sizeDrop.x, kMinDropSide), std::max(sizeDrop.y, kMinDropSide)};
}

void IDragDropItem::StartAndSubscribe(bool recordHome) {
  // Naming the class skips virtual dispatch; an override of Start that calls this method would
  // otherwise call itself without end.
  IDragDropItem::Start();
  touch->eventOnMouseDown.Connect(this, [this] { OnDown(); });
  touch->eventOnMouseDrag.Connect(this, [this] { OnDrag(); });
  touch->eventOnMouseUp.Connect(this, [this] { OnUp(); });
  if (recordHome) posBegin = Vec2(localPosition());
}

void IDragDropItem::OnDown() {
  Transform& t = touch->myTransform();
  Tween(t).Scale(carry::kLiftScale, kLiftSeconds);
  Tween(t).Rotate({0, 0, 0}, kLiftSeconds);
  Vec3 p = t.position();
  t.SetPosition({p.x, p.y, level_link::TakeDragDepth()});
  if (render) {
    render->SetSortingLayerName(kItemLayer);
    render->SetSortingOrder(LayerDrag);
  }
  level_link::PlayPick(clipPick);
}

void IDragDropItem::OnDrag() { carry::Follow(touch->myTransform(), carry::PointerWorld(*touch)); }

void IDragDropItem::OnUp() {
  Tween(touch->myTransform()).Scale(1.0f, kLiftSeconds);
  // With no target there is no outcome and no put sound, only the scale going back to 1.
  if (!trfDrop) return;
  if (DropHits(touch->myTransform(), *trfDrop)) {
    OnUpTrue();
  } else {
    OnUpFalse();
  }
  level_link::PlayPut(clipPut);
}

Vec2 IDragDropItem::DrawnCentre(const Transform& target) {
  if (auto* sprite = target.gameObject().GetComponent<SpriteRenderer>(); sprite && sprite->sprite)
    return sprite->bounds().center;
  return Vec2(target.position());
}

bool IDragDropItem::DropHits(const Transform& item, const Transform& target) const {
  if (dropZone != Vec2(0)) return carry::HitBox(Vec2(item.position()), DrawnCentre(target), dropZone);
  return RectOverlaps(Vec2(item.position()), touch->size(), Vec2(target.position()), sizeDrop);
}

bool IDragDropItem::RectOverlaps(Vec2 origin1, Vec2 size1, Vec2 origin2, Vec2 size2) const {
  // Touching edges count. With touch width 1, a target at x 2, sizeDrop.x 2 and offsetDrop.x -1,
  // an item x from 1 to 3 passes.
  return origin2.y <= origin1.y + size1.y && origin2.x <= origin1.x + size1.x &&
         origin1.x <= origin2.x + size2.x + offsetDrop.x && origin1.y <= origin2.y + size2.y + offsetDrop.y;
}

void IDragDropItem::SetOrder(int order) {
  if (render) render->SetSortingOrder(order);
}

void IDragDropItem::MoveToDrop(float seconds) { Tween(touch->myTransform()).LocalMove(localPositionDrop, seconds); }

void IDragDropItem::Consume() { touch->ActiveFalse(); }

void IDragDropItem::ApplyActivity() { touch->gameObject().SetActive(!IsDeactive); }

void IDragDropItem::RotateBack(float seconds) { Tween(touch->myTransform()).Rotate({0, 0, rotateBegin}, seconds); }

void IDragDropItem::MoveHome(float seconds) {
  Tween(touch->myTransform()).LocalMove({posBegin.x, posBegin.y, 0}, seconds);
}

void IDragDropItem::StandardReturn() {
  SetOrder(0);
  RotateBack();
  if (IsMoveBegin) MoveHome();
}

void IDragDropItem::StandardPlacement() {
  SetOrder(LayerDrop);
  MoveToDrop();
  Consume();
  ApplyActivity();
  Done();
}

bool IDragDropItem::RefuseEarlyDrop(bool requirementMet) {
  if (requirementMet) return false;
  // OnUpFalse has already run when this returns true, so the caller must not place the item as
  // well.
  OnUpFalse();
  OnReduceLive();
  return true;
}

void IDragDropItem::UpdateReferences() {
  render = gameObject().GetComponent<SpriteRenderer>();
  if (!render) render = gameObject().GetComponentInChildren<SpriteRenderer>(true);
  touch = gameObject().GetComponent<TouchSpriteRenderer>();
  // Without a target the item's current local position is stored.
  localPositionDrop = trfDrop ? trfDrop->localPosition() : localPosition();
  if (render) LayerDrop = render->sortingOrder;
  if (auto* box = gameObject().GetComponent<BoxCollider2D>()) {
    sizeDrop = box->size;
    offsetDrop = -box->size * 0.5f;
  }
}

void IDragDropItem::UpdateLocalPositionDrop() { SetLocalPosition(localPositionDrop); }

void IDragDropItem::RandomRotate() {
  transform().SetLocalEulerAngles({0, 0, Module::EasyRandom(-kRandomTurn, kRandomTurn)});
  Vec3 p = position();
  // x and y are drawn around the world origin, not around the item's current place; only z is
  // kept.
  float x = Module::EasyRandom(-kRandomSpread.x, kRandomSpread.x);
  float y = Module::EasyRandom(-kRandomSpread.y, kRandomSpread.y);
  SetPosition({x, y, p.z});
}

}  // namespace oj
