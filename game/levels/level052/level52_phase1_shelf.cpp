#include "game/levels/level052/level52_washing_room.h"

#include "game/kit/item/level_link.h"

namespace oj {

void Level52_Phase1_Shelf::Start() { touch->eventOnMouseDown.Connect(this, &Level52_Phase1_Shelf::OnDown); }

void Level52_Phase1_Shelf::SetWater(bool IsBlue) {
  (IsBlue ? HaveBlue : HavePink) = true;
  // A drawer shut while the bottle was still pouring shows its detergent when next opened.
  if (!CheckCloseShelf()) (IsBlue ? trfWaterBlue : trfWaterPink)->gameObject().SetActive(true);
}

void Level52_Phase1_Shelf::OnDown() {
  if (CheckCloseShelf()) {
    render->SetSprite(sprOpen);
    trfWaterBlue->gameObject().SetActive(HaveBlue);
    trfWaterPink->gameObject().SetActive(HavePink);
  } else {
    render->SetSprite(sprClose);
    trfWaterBlue->gameObject().SetActive(false);
    trfWaterPink->gameObject().SetActive(false);
    if (HaveBlue && HavePink) touch->ActiveFalse();
  }
  level_link::PlayPut(nullptr);
}

}  // namespace oj
