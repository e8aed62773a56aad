/*
 * Each accepted press makes one cut: OnTouch hides the food and clears `CanCut`, which blocks
 * further presses until it is set again.
 */
#include "game/levels/level004/level4_knife.h"

#include <string>

#include "game/levels/level004/level4_tomato.h"

namespace oj {

void Level4_Knife::Start() { touch->eventOnMouseDown.Connect(this, &Level4_Knife::OnTouch); }

void Level4_Knife::OnTouch() {
  if (!tomato || !CanCut) return;
  tomato->gameObject().SetActive(false);
  CanCut = false;
  // The trigger name ends in the food object's name, so renaming that object changes which trigger
  // fires.
  anim->SetTrigger(std::string(kSliceTrigger) + tomato->gameObject().name());
}

void Level4_Knife::OnSlice() {
  if (tomato) tomato->OnSliced();
}

void Level4_Knife::ResetKnife() {
  CanCut = false;
  CanPlaced = true;
}

void Level4_Knife::SetCut(Level4_Tomato* food) { tomato = food; }

}  // namespace oj
