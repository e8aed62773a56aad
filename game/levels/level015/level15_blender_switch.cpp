/*
 * Turns presses into calls of the jug's OnActionOrange and keeps the on state in the active
 * picture itself, which Get reads back.
 */
#include "game/levels/level015/level15_blender_switch.h"
#include "game/levels/level015/level15_blender.h"
#include "game/levels/level015/level15_lid.h"
#include "game/levels/level015/level15_plug.h"
namespace oj {

bool Level15_BlenderSwitch::Get() const {
  return !trfSwtichOnOff.empty() && trfSwtichOnOff[0] && trfSwtichOnOff[0]->gameObject().activeSelf();
}

void Level15_BlenderSwitch::Show(bool on) {
  if (trfSwtichOnOff.size() > 0 && trfSwtichOnOff[0]) trfSwtichOnOff[0]->gameObject().SetActive(on);
  if (trfSwtichOnOff.size() > 1 && trfSwtichOnOff[1]) trfSwtichOnOff[1]->gameObject().SetActive(!on);
}

void Level15_BlenderSwitch::ResetSwitch() {
  // Without this, pulling the plug while off would show juice that was never blended.
  if (!Get()) return;
  Show(false);
  blender->OnActionOrange(false);
}

void Level15_BlenderSwitch::OnPress() {
  if (!plug->Get() || touchOrange->enabled() || !lid->IsClose) return;
  if (!Get()) {
    Show(true);
    blender->OnActionOrange(true);
    isBlendingFruit = true;
  } else if (isBlendingFruit) {
    // Cleared at once, since Get stays true during the wait: a third press then schedules no
    // second stop.
    isBlendingFruit = false;
    After(blendingDuration, [this] {
      Show(false);
      blender->OnActionOrange(false);
    });
  }
}

}  // namespace oj
