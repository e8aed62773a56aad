/*
 * The touch handlers move the fruit while Update watches where it is and counts down the washing.
 * Action joins the two: Update sets it once, and only then does OnUp accept the drop place.
 */
#include "game/levels/level035/level35_phase2_dao.h"

#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/level_link.h"

namespace oj {

void Level35_Phase2_Dao::Start() {
  touch->eventOnMouseDown.Connect(this, &Level35_Phase2_Dao::OnDown);
  touch->eventOnMouseDrag.Connect(this, &Level35_Phase2_Dao::OnDrag);
  touch->eventOnMouseUp.Connect(this, &Level35_Phase2_Dao::OnUp);
}

void Level35_Phase2_Dao::Update() {
  if (Action) return;
  if (!carry::HitBox(touch->myTransform().position(), trfWater->position(), kWaterReach)) {
    if (anim) anim->SetEnabled(false);
    return;
  }
  // Runs only in the water and is not reset outside it: from the default 1 second, 0.4 in, a pause
  // outside and 0.6 more finish the wash.
  TimeWater -= time().delta;
  if (anim) anim->SetEnabled(true);
  if (TimeWater > 0) return;
  for (SpriteRenderer* left : {renderDirty.get(), renderLeef.get()}) {
    left->SetSortingOrder(kLeftOrder);
    // From here the two sprites follow the water's transform, not the fruit's.
    left->transform().SetParent(trfWater.get());
  }
  Action = true;
}

void Level35_Phase2_Dao::OnDown() {
  carry::Lift(*this, touch->myTransform(), clipPick);
  render->SetSortingOrder(kHeldOrder);
  if (trfHand) trfHand->gameObject().SetActive(false);
}

void Level35_Phase2_Dao::OnDrag() { carry::Follow(*touch); }

void Level35_Phase2_Dao::OnUp() {
  Transform& t = touch->myTransform();
  carry::Settle(*this, t);
  level_link::PlayPut(clipPut);
  // A fruit that is still dirty fails here even when it lies on its place, and stays where it was
  // let go.
  if (Action && carry::HitBox(t.position(), trfDrop->position(), kDropReach)) {
    Tween(t).LocalMove(posDrop, kSettleSeconds);
    touch->ActiveFalse();
    Level35->EndPhase2(touch);
  }
  if (trfHand) trfHand->gameObject().SetActive(true);
}

}  // namespace oj
