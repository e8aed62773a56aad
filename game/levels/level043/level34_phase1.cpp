/*
 * Both ways in end in the same slide; EndPhase2 gets there only with touchDone empty, while
 * NextPhase ignores that list.
 */
#include "game/levels/level043/level34_phase1.h"

#include <algorithm>

#include "engine/tween/tween.h"

namespace oj {

void Level34_Phase1::EndPhase2(Ref<TouchSpriteRenderer> touch) {
  std::erase_if(touchDone, [&touch](const Ref<TouchSpriteRenderer>& t) { return t == touch; });
  if (touchDone.empty()) NextPhase();
}

void Level34_Phase1::NextPhase() { Tween(*trfPhase2).MoveX(0, kSlideSeconds); }

}  // namespace oj
