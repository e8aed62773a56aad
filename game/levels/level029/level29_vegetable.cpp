#include "game/levels/level029/level29_vegetable.h"

namespace oj {

void Level29_Vegetable::OnDown() {
  IDragDropItem::OnDown();
  Show(trfShadow, false);
}

void Level29_Vegetable::OnUp() {
  IDragDropItem::OnUp();
  Show(trfShadow, true);
}

void Level29_Vegetable::OnUpTrue() {
  SetOrder(LayerDrop);
  MoveToDrop();
  Consume();
  // Hidden, when the scene asks for it, before anyone hears that it has arrived.
  ApplyActivity();
  EventDone.Invoke();
  Done();
}

void Level29_Vegetable::OnUpFalse() {
  if (!IsChangeLayer) SetOrder(0);
  RotateBack();
  if (IsMoveBegin) MoveHome();
}

}  // namespace oj
