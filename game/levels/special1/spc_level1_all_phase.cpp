/*
 * Moves the level from panel to panel as lists of pending touches run empty. Packed objects report
 * through the static Instance, and EndGame counts this controller only after its colour tween
 * completes.
 */
#include "game/levels/special1/spc_level1_all_phase.h"

#include <algorithm>

#include "engine/tween/tween.h"

namespace oj {

void SPCLevel1_AllPhase::Awake() { Instance = this; }

void SPCLevel1_AllPhase::OnDestroy() {
  // Clears the pointer only if it is still this object, so a successor's registration survives.
  if (Instance == this) Instance = nullptr;
}

void SPCLevel1_AllPhase::EndPhase1_1(Ref<TouchSpriteRenderer> touch) {
  // Only a report that leaves the list empty slides: an empty list alone moves nothing.
  std::erase(touchsPhase1_1, touch);
  if (!touchsPhase1_1.empty()) return;
  Slide(*trfPhase1_1, *trfPhase1_2);
}

void SPCLevel1_AllPhase::EndPhase1(Ref<TouchSpriteRenderer> touch) {
  std::erase(touchsPhase1_2, touch);
  if (!touchsPhase1_2.empty()) return;
  // trfPhase1 holds both packing panels, so this takes the finished bag along with the cool box.
  Slide(*trfPhase1, *trfPhase2);
}

void SPCLevel1_AllPhase::EndGame() {
  Tween(*sprRenderEndgame).Color(kNight, kNightSeconds).OnComplete([this] { Done(); });
}

void SPCLevel1_AllPhase::Slide(Transform& out, Transform& in) {
  Tween(out).MoveX(kOutX, kSlideSeconds);
  Tween(in).MoveX(kInX, kSlideSeconds);
}

}  // namespace oj
