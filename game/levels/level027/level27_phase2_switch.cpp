/*
 * Fades the kernels in, later swaps them for the burst and starts all three popcorn streams
 * together.
 */
#include "game/levels/level027/level27_phase2_switch.h"

#include "engine/tween/tween.h"

namespace oj {

void Level27_Phase2_Switch::TurnSwitchOn() { Tween(*cornInMachine).Fade(1, kFadeSeconds); }

Routine Level27_Phase2_Switch::Pop() {
  transCornResult->gameObject().SetActive(true);
  cornInMachine->SetEnabled(false);
  co_await Seconds(kPopAfter);
  phase2PopCorn->SpawnCornNormal();
  phase2PopCorn->SpawnCornCheese();
  phase2PopCorn->SpawnCornCaramel();
  // The burst is hidden about 5.5 s after it appeared: 4.5 + 1.
  co_await Seconds(kResultSeconds);
  transCornResult->gameObject().SetActive(false);
}

}  // namespace oj
