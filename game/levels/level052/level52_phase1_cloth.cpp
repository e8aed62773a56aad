/*
 * Decides what a cloth may do from two facts read afresh at each touch: whether the door is shut
 * and whether the sprite is the clean one. With the door open, a release over the machine takes a
 * dirty cloth in and one over the bag takes a clean cloth; otherwise the cloth slides back to
 * posBegin. Going into the machine or the bag switches its touch off, and ResetTouch switches it
 * on again after the wash.
 */
#include "game/levels/level052/level52_washing_room.h"

#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/level_link.h"

namespace oj {

Level52_Phase1_Cloth::Level52_Phase1_Cloth() {
  heldOrder = kHeldOrder;
  stayOnRelease = true;  // a cloth lands in the machine or the bag, or goes back by itself
  praise = false;
  wrongMove = WrongMoveReaction::Nothing;
}

void Level52_Phase1_Cloth::Awake() {
  if (!render) render = gameObject().GetComponent<SpriteRenderer>();
}

void Level52_Phase1_Cloth::Start() {
  TouchTool::Start();
  posBegin = Vec2(touch->myTransform().position());  // world: where a missed drop sends it
}

bool Level52_Phase1_Cloth::IsClean() const { return render && render->sprite == sprClean; }

bool Level52_Phase1_Cloth::CanHold() const { return !(door->CheckCloseDoor() && IsClean()); }

void Level52_Phase1_Cloth::SetCleanDirty() {
  if (render) render->SetSprite(sprClean);
}

void Level52_Phase1_Cloth::ResetTouch() {
  touch->ActiveTrue();
  touch->myTransform().SetParent(&level52->transform(), true);
}

void Level52_Phase1_Cloth::OnPressed() { carry::Lift(*this, touch->myTransform(), clipPick); }

void Level52_Phase1_Cloth::OnReleased() {
  Transform& t = touch->myTransform();
  if (render) render->SetSortingOrder(kRestOrder);
  carry::Settle(*this, t);
  const Vec2 at(t.position());
  const bool open = !door->CheckCloseDoor();
  if (open && !IsClean() && carry::HitBox(at, Vec2(trfMachine->position()), kMachineReach)) {
    IntoMachine();
  } else if (open && IsClean() && carry::HitBox(at, Vec2(trfBag->position()), kBagReach)) {
    IntoBag();
  } else {
    Tween(t).Move({posBegin.x, posBegin.y, 0}, kBackSeconds);
  }
}

void Level52_Phase1_Cloth::IntoMachine() {
  level52->ClothInMachine(*this);
  touch->ActiveFalse();
  // The return point moves into the drum, so a clean cloth that later misses the bag slides back
  // inside the machine, not to where it first lay.
  posBegin = Vec2(posInMachine);
  Transform& t = touch->myTransform();
  t.SetPosition(posInMachine);
  // The parent changes after the world position is set, and the cloth keeps that place under the
  // drum.
  t.SetParent(trfMachine.get(), true);
}

void Level52_Phase1_Cloth::IntoBag() {
  level52->ClothInBag(*this);
  touch->ActiveFalse();
  touch->myTransform().SetPosition(posInBag);
}

}  // namespace oj
