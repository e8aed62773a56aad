/*
 * Holds an item back until its requirement touch is consumed. OnUpTrue leaves before anything is
 * consumed or counted when the drop is refused; otherwise the item settles and counts before the
 * scene's sprites and lists change.
 */
#include "game/kit/drag/drag_drop_requirment.h"

#include "engine/core/log.h"

namespace oj {

void DragDropRequirment::OnDown() {
  IDragDropItem::OnDown();
  if (RequirementMet()) ShowAll(transActiveOnDrags, true);
}

void DragDropRequirment::OnUp() {
  IDragDropItem::OnUp();
  if (RequirementMet()) ShowAll(transActiveOnDrags, false);
}

void DragDropRequirment::OnUpTrue() {
  if (RefuseEarlyDrop(RequirementMet())) return;
  SetOrder(LayerDrop);
  MoveToDrop();
  Consume();
  Done();
  ClickEvent.Invoke();
  ApplyActivity();
  SwapSprite("[DragDropRequirement] check reference spriteNeedToChange and resultSprite!");
  ShowAll(transActiveAfterDones, true);
  ShowAll(transDeactiveAfterDones, false);
}

// With either reference unset the sprite stays as it is and only the message is logged.
void DragDropRequirment::SwapSprite(const char* missing) {
  if (spriteNeedToChange && resultSprite) {
    spriteNeedToChange->SetSprite(resultSprite);
  } else {
    Log(missing);
  }
}

}  // namespace oj
