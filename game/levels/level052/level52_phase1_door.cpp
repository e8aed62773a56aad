/*
 * A tap swaps the sprite and the collider's box together, so CheckCloseDoor() and the touchable
 * area agree; taps during a run are ignored.
 */
#include "game/levels/level052/level52_washing_room.h"

#include "game/kit/item/level_link.h"

namespace oj {

void Level52_Phase1_Door::Start() { touch->eventOnMouseDown.Connect(this, &Level52_Phase1_Door::OnDown); }

void Level52_Phase1_Door::OnDown() {
  if (power->CheckMachineRun) return;
  if (CheckCloseDoor()) {
    render->SetSprite(sprOpen);
    box->offset = kOpenOffset;
    box->size = kOpenSize;
    level_link::PlayClip(clipOpen);
  } else {
    render->SetSprite(sprClose);
    // A width of 4.72 centred on 2.36 spans x = 0 to 4.72, with one edge on the hinge; the open
    // box spans -2.72 to 0.
    box->offset = kClosedOffset;
    box->size = kClosedSize;
    level_link::PlayClip(clipClose);
  }
}

}  // namespace oj
