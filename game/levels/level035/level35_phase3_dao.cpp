/*
 * A release either claims the knife's board or sends the fruit back to the position stored at
 * start. The claim only sets the knife's flags; the pieces appear later, when the knife's OnSlice
 * calls Cut on the fruit it holds.
 */
#include "game/levels/level035/level35_phase3_dao.h"

#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/level_link.h"
#include "game/levels/level035/level35_knife.h"

namespace oj {

void Level35_Phase3_Dao::Start() {
  posBegin = Vec2(touch->myTransform().localPosition());
  touch->eventOnMouseDown.Connect(this, &Level35_Phase3_Dao::OnDown);
  touch->eventOnMouseDrag.Connect(this, &Level35_Phase3_Dao::OnDrag);
  touch->eventOnMouseUp.Connect(this, &Level35_Phase3_Dao::OnUp);
}

void Level35_Phase3_Dao::OnDown() { carry::Lift(*this, touch->myTransform(), clipPick); }

void Level35_Phase3_Dao::OnDrag() { carry::Follow(*touch); }

void Level35_Phase3_Dao::OnUp() {
  Transform& t = touch->myTransform();
  carry::Settle(*this, t);
  level_link::PlayPut(clipPut);
  if (carry::HitBox(t.position(), trfDrop->position(), kDropReach) && Knife->CanPlaced) {
    Knife->CanCut = true;
    // Cleared at once, so a second fruit dropped on the board fails the test above and goes home
    // until ResetKnife runs.
    Knife->CanPlaced = false;
    touch->ActiveFalse();
    Tween(t).Move(trfDrop->position(), kSettleSeconds);
    return;
  }
  carry::GoHome(*this, t, posBegin);
}

void Level35_Phase3_Dao::Cut() {
  for (const Ref<Transform>& piece : trfActive)
    if (piece) piece->gameObject().SetActive(true);
  // This hides whatever is parented under the fruit too, so the pieces need a parent elsewhere.
  gameObject().SetActive(false);
}

}  // namespace oj
