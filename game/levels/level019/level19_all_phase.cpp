/*
 * Slides the garden's tools along world x, the tweens of one phase starting together; heights stay
 * untouched and nothing signals arrival.
 */
#include "game/levels/level019/level19_all_phase.h"

#include "engine/tween/tween.h"

namespace oj {

void Level19_AllPhase::Phase2() {
  Tween(*trfHatGiong).MoveX(kAwayX, kSlideSeconds);
  Tween(*trfXeng).MoveX(kAwayX, kSlideSeconds);
  Tween(*trfBinhNuoc).MoveX(kStageX, kSlideSeconds);
}

void Level19_AllPhase::Phase3() {
  Tween(*trfBinhNuoc).MoveX(kAwayX, kSlideSeconds);
  Tween(*trfMay).MoveX(kStageX, kSlideSeconds);
}

}  // namespace oj
