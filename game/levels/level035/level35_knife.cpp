/*
 * Two flags pass the board between knife and fruit: a fruit laid down sets CanCut and clears
 * CanPlaced, a tap spends CanCut, and ResetKnife frees the board again.
 */
#include "game/levels/level035/level35_knife.h"

#include "game/kit/item/level_link.h"
#include "game/levels/level035/level35_phase3_dao.h"

namespace oj {

void Level35_Knife::Start() { touch->eventOnMouseDown.Connect(this, &Level35_Knife::OnTouch); }

void Level35_Knife::SetCut(Ref<Level35_Phase3_Dao> fruit) { dao = fruit; }

void Level35_Knife::ResetKnife() {
  CanCut = false;
  CanPlaced = true;
}

void Level35_Knife::OnTouch() {
  if (!dao || !CanCut) return;
  // Spent before the animation starts, so a second tap during the cut does nothing.
  CanCut = false;
  if (anim) anim->SetTrigger(kSliceTrigger);
}

void Level35_Knife::OnSlice() {
  if (dao) dao->Cut();
  level_link::PlayFx(kSliceFx);
}

}  // namespace oj
