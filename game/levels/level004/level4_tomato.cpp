#include "game/levels/level004/level4_tomato.h"

#include "game/levels/level004/level4_knife.h"

namespace oj {

void Level4_Tomato::OnUpTrue() {
  // One food on the board at a time: with the board taken this is a miss.
  if (!knife->CanPlaced) {
    OnUpFalse();
    return;
  }
  SetOrder(LayerDrop);
  MoveToDrop();
  Consume();
  ApplyActivity();
  knife->SetCut(this);
  knife->CanCut = true;
  knife->CanPlaced = false;
  touch->myTransform().SetLocalEulerAngles({0, 0, rotate});
}

void Level4_Tomato::OnUpFalse() { StandardReturn(); }

void Level4_Tomato::OnSliced() {
  for (const Ref<Transform>& piece : trfOnDone) Show(piece, true);
  gameObject().SetActive(false);
  Done();
}

}  // namespace oj
