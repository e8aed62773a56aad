#include "game/levels/level046/level46_control_tv_touch.h"

namespace oj {

void Level46_ControlTVTouch::CheckTV() {
  // A button still enabled has not been pressed: the set stays dark.
  if (!touchTV || touchTV->enabled()) return;
  if (trfEffectTV) trfEffectTV->gameObject().SetActive(true);
}

}  // namespace oj
