#include "game/levels/level039/level39_all_phase.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "game/kit/item/level_link.h"

namespace oj {

void Level39_AllPhase::CheckEndPhase1(TouchSpriteRenderer* touch) {
  std::erase_if(touchPhase1, [touch](const Ref<TouchSpriteRenderer>& t) { return t.get() == touch; });
  if (touchPhase1.empty()) EndPhase1();
}

void Level39_AllPhase::PlayFx() { level_link::PlayClip(clip); }

void Level39_AllPhase::EndPhase1() {
  // Only once: a placed item that was never listed must not slide the beach in a second time.
  if (phase2Started) return;
  phase2Started = true;
  for (auto& t : touchPhaseFail1) {
    if (!t) continue;
    Ref<Transform> leftover = t;
    Tween(*t).Scale(0.0f, kShrinkSeconds).OnComplete([leftover] {
      if (leftover) leftover->gameObject().SetActive(false);
    });
  }
  DelayedCall(*this, kSlideDelay, [this] {
    for (auto& t : trfPhase2)
      if (t) Tween(*t).MoveX(0, kSlideSeconds);
    if (trfCharacter) Tween(*trfCharacter).Move(kCharacterPlace, kStepSeconds);
  });
}

}  // namespace oj
