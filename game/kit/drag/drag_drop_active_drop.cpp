/*
 * On a hit, the item is placed and consumed before the container, then ClickEvent, hear of it.
 */
#include "game/kit/drag/drag_drop_active_drop.h"

namespace oj {

void DragDropActiveDrop::OnUpTrue() {
  SetOrder(LayerDrop);
  MoveToDrop();
  Consume();
  if (drop) drop->OnActive(this);
  ClickEvent.Invoke();
  Done();
  ApplyActivity();
}

}  // namespace oj
