/*
 * Makes a washing tool pressable again and passes its finished stroke to Level7 after a short
 * delay.
 */
#include "game/levels/level007/level7_scratch.h"

#include "engine/tween/tween.h"

namespace oj {

void Level7_Scratch::OnReset() {
  touch->ActiveTrue();
  Rearm();
}

void Level7_Scratch::OnFinished() {
  DelayedCall(*this, kHandOverDelay, [this] { Level7->OnChangeScratch(); });
}

}  // namespace oj
