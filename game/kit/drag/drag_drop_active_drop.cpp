#include "game/kit/drag/drag_drop_active_drop.h"

#include "game/kit/drop/drop_item_count.h"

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
