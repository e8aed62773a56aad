/*
 * Carries one item from press to placement, whichever source delivers the pointer. Touch events
 * and the item's own pointer callbacks both store the screen point, then run OnDown, OnDrag and
 * OnUp, with held_ marking a hold in progress. A release goes through TestRelease to FindTarget,
 * which leads to Place or Miss. A release that comes while input is frozen is owed in releaseHeld_
 * and taken by Update or by the next press.
 */
#include "game/kit/drag/drag_item_h.h"

#include "engine/physics/collider_2d.h"
#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/level_link.h"

namespace oj {

// Leaves bakedRest alone: unless the caller sets it, Start takes the pose again over this one. The
// angle is normalised, so -90 is stored as 270.
void DragItem_H::BakeRest() {
  Transform& t = Carried();
  posBegin = t.localPosition();
  rotateBegin = NormalizeDegrees(ZDegrees(t.localRotation()));
  if (render) resetLayerDrop = render->sortingOrder;
}

void DragItem_H::Start() {
  if (!bakedRest) {
    Transform& t = Carried();
    posBegin = t.localPosition();
    rotateBegin = NormalizeDegrees(ZDegrees(localRotation ? t.localRotation() : t.rotation()));
    if (render) resetLayerDrop = render->sortingOrder;
  }
  if (touch) {
    touch->eventOnMouseDown.Connect(this, [this] {
      pointerScreen_ = touch->pointerScreen();
      OnDown();
    });
    touch->eventOnMouseDrag.Connect(this, [this] {
      pointerScreen_ = touch->pointerScreen();
      OnDrag();
    });
    touch->eventOnMouseUp.Connect(this, [this] {
      pointerScreen_ = touch->pointerScreen();
      OnUp();
    });
  }
}

// Members on a touch source take their input from it; the pointer callbacks of their own
// collider would deliver every press twice.
void DragItem_H::OnPointerDown(const PointerEvent& e) {
  if (touch || Frozen()) return;
  // Finishes the earlier hold first; otherwise the owed release would end the new one.
  TakeHeldRelease();
  pointerScreen_ = e.screen;
  OnDown();
}

void DragItem_H::OnPointerDrag(const PointerEvent& e) {
  if (touch || !held_ || Frozen()) return;
  pointerScreen_ = e.screen;
  OnDrag();
}

void DragItem_H::OnPointerUp(const PointerEvent& e) {
  if (touch || !held_) return;
  if (Frozen()) {
    // Lost, it would leave the item lifted for good; it lands when play goes on, where the last
    // drag that went through left it.
    releaseHeld_ = true;
    return;
  }
  releaseHeld_ = false;
  pointerScreen_ = e.screen;
  OnUp();
}

bool DragItem_H::Frozen() const { return ignoreWhileFrozen && level_link::InputBlocked(); }

void DragItem_H::Update() {
  if (releaseHeld_ && !Frozen()) TakeHeldRelease();
}

void DragItem_H::OnDisable() { releaseHeld_ = false; }

void DragItem_H::TakeHeldRelease() {
  if (!releaseHeld_) return;
  releaseHeld_ = false;
  OnUp();
}

Transform& DragItem_H::Carried() { return touch ? touch->myTransform() : transform(); }

Vec3 DragItem_H::PointerWorld() const { return level_link::ScreenToWorld(pointerScreen_); }

void DragItem_H::OnDown() {
  // An item whose collider goes off on arrival can still be taken while it moves onto its target.
  if ((placed_ && consume != DragConsume::ColliderOnArrival) || !CanPick()) return;
  held_ = true;
  Transform& t = Carried();
  Tween(t).Scale(carry::kLiftScale, pressSeconds);
  Tween(t).Rotate({0, 0, 0}, kMoveSeconds);
  if (render) {
    if (itemLayer) render->SetSortingLayerName(kItemLayer);
    render->SetSortingOrder(LayerDrag);
  }
  if (clipPick || pickFallback) level_link::PlayPick(clipPick);
  if (lifted) t.SetLocalPosition(t.localPosition() + kLift);
  if (takeDepth) {
    // Read after the lift, so the 1-unit rise survives while z is replaced.
    Vec3 p = t.position();
    t.SetPosition({p.x, p.y, level_link::TakeDragDepth()});
  }
}

void DragItem_H::OnDrag() {
  if (!held_) return;
  Vec3 aim = PointerWorld();
  aim.z = 0;
  if (lifted) aim += kLift;
  carry::Follow(Carried(), aim, !keepZ);
}

void DragItem_H::OnUp() {
  if (!held_) return;
  held_ = false;
  Tween(Carried()).Scale(1.0f, pressSeconds);
  if (clipPut || pickFallback) level_link::PlayPut(clipPut);
  // A zone member without its zone has nothing to test: the item stays where it was let go.
  if (zoneDrop && !trfDrop) return;
  TestRelease();
}

void DragItem_H::TestRelease() {
  Transform* target = nullptr;
  int index = -1;
  if (FindTarget(target, index)) {
    Place(*target, index);
  } else {
    Miss();
  }
}

Vec2 DragItem_H::TestPoint(const Transform& t) const { return Vec2(localHitTest ? t.localPosition() : t.position()); }

bool DragItem_H::InRange(const Transform& item, const Transform& target) const {
  const Vec2 a = TestPoint(item), b = TestPoint(target);
  return hitShape == DragHitShape::Round ? carry::HitRound(a, b, distance)
                                         : carry::HitBox(a, b, Vec2{distanceX, distanceY});
}

// Slots are tried in list order, not by nearness. Inside a zone the range test per slot is
// dropped, leaving HasItem and Accepts to decide. On false, target and index keep the caller's
// values.
bool DragItem_H::FindTarget(Transform*& target, int& index) {
  Transform& item = Carried();
  std::span<Ref<TransformTargetDrop>> list = Targets();
  const bool inZone = zoneDrop && trfDrop && InRange(item, *trfDrop);
  if (zoneDrop && !inZone) return false;
  for (size_t i = 0; i < list.size(); ++i) {
    const Ref<TransformTargetDrop>& slot = list[i];
    if (!slot || slot->HasItem() || (!inZone && !InRange(item, slot->transform())) || !Accepts(slot->transform()))
      continue;
    target = &slot->transform();
    index = static_cast<int>(i);
    return true;
  }
  // trfDrop is a target of its own only with an empty list and no zone: a list whose slots are all
  // taken is a miss, even with trfDrop in range.
  if (list.empty() && !zoneDrop && trfDrop && InRange(item, *trfDrop) && Accepts(*trfDrop)) {
    target = trfDrop.get();
    index = -1;
    return true;
  }
  return false;
}

void DragItem_H::Place(Transform& target, int index) {
  placed_ = true;
  placedOn_ = &target;
  // The slot is marked before the move starts, so an item that checks HasItem cannot claim it
  // while this one is still travelling.
  if (index >= 0) Targets()[static_cast<size_t>(index)]->SetHasItem();
  if (render) render->SetSortingOrder(LayerDrop);
  Tween(Carried()).LocalMove(PlacePoint(target), placeSeconds).OnComplete([this] {
    if (consume == DragConsume::ColliderOnArrival && col) col->SetEnabled(false);
    OnSettled();
  });
  // Consuming, counting and OnPlaced do not wait for the move; OnSettled and ColliderOnArrival do.
  Consume();
  if (reportDone) Done();
  OnPlaced(target, index);
}

// The result is used as a local position, so the world choice needs a parent without an offset.
// Under a parent shifted by (5, 0), a sibling target at local (2, 0) has world (7, 0): isNewCheck
// lands on it, the world value ends at world (12, 0).
Vec3 DragItem_H::PlacePoint(const Transform& target) const {
  return isNewCheck ? target.localPosition() : target.position();
}

void DragItem_H::Consume() {
  switch (consume) {
    case DragConsume::Touch:
      if (touch) touch->ActiveFalse();
      // Without a touch source, the default setting switches off the item's collider instead.
      if (!touch && col) col->SetEnabled(false);
      break;
    case DragConsume::Collider:
      if (col) col->SetEnabled(false);
      break;
    case DragConsume::ColliderOnArrival:  // when the placing move ends
      break;
    case DragConsume::Object:
      Carried().gameObject().SetActive(false);
      break;
    case DragConsume::Nothing:
      break;
  }
}

void DragItem_H::Miss() {
  Transform& t = Carried();
  Tween(t).Rotate({0, 0, rotateBegin}, kMoveSeconds);
  // Home takes only x and y from posBegin; local z ends at 0, replacing any depth that takeDepth
  // gave.
  if (miss == DragMiss::GoHome) Tween(t).LocalMove({posBegin.x, posBegin.y, 0}, kMoveSeconds);
  if (render) render->SetSortingOrder(resetLayerDrop);
  OnMissed();
}

}  // namespace oj
