/*
 * A hit fires EventDone before Done is called; a miss always turns the item back, but moves it
 * home only with IsMoveBegin.
 */
#include "game/kit/drag/drag_drop_normal.h"

namespace oj {

void DragDropNormal::OnUpTrue() {
  SetOrder(LayerDrop);
  MoveToDrop();
  Consume();
  EventDone.Invoke();
  ApplyActivity();
  Done();
}

void DragDropNormal::OnUpFalse() {
  SetOrder(IsChangeLayer ? LayerFasle : 0);
  RotateBack();
  if (IsMoveBegin) MoveHome();
  EventFail.Invoke();
}

}  // namespace oj
