/*
 * Placing the item consumes it without calling Done; OnDone makes that call when its countdown
 * runs out.
 */
#include "game/kit/drag/drag_drop_non_done.h"

namespace oj {

void DragDropNonDone::OnUpTrue() {
  SetOrder(LayerDrop);
  MoveToDrop();
  Consume();
  ApplyActivity();
}

void DragDropNonDone::OnUpFalse() {
  SetOrder(0);
  RotateBack();
}

void DragDropNonDone::OnDone() {
  --CountDone;
  // From CountDone 2, the first call leaves 1 and stops here; the second reaches 0 and goes on.
  if (CountDone > 0) return;
  Done();
  Show(trfOnDone, true);
  Show(trfOnHide, false);
  if (render && sprOnDone) render->SetSprite(sprOnDone);
}

}  // namespace oj
