/*
 * Waits one real second, then slides the hand up into place.
 */
#include "game/levels/level030/level30_all_phase.h"

#include "engine/tween/tween.h"

namespace oj {

void Level30_AllPhase::Start() {
  AfterReal(kRiseDelay, [this] { Tween(*trfHand).LocalMoveY(kRiseY, kRiseSeconds); });
}

}  // namespace oj
