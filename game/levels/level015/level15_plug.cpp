#include "game/levels/level015/level15_plug.h"
#include "game/levels/level015/level15_blender.h"
#include "game/levels/level015/level15_blender_switch.h"
#include "game/levels/level015/level15_lid.h"
namespace oj {

void Level15_Plug::OnDown() {
  IDragDropItem::OnDown();
  Show(trfPlug, false);
  if (render) render->SetEnabled(true);
  blenderSwitch->ResetSwitch();
}

void Level15_Plug::OnUpTrue() {
  Show(trfPlug, true);
  if (render) render->SetEnabled(false);
  // The touch waits in the socket, under the plugged-in picture, to be pulled out again.
  touch->myTransform().SetPosition(trfPlug->position());
}

}  // namespace oj
