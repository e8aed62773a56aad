#include "game/levels/level056/level56_all_phase.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "game/kit/item/level_link.h"

namespace oj {

void Level56_AllPhase::EndPhase1(Ref<TouchSpriteRenderer> touch) {
  std::erase_if(touchPhase1, [&touch](const Ref<TouchSpriteRenderer>& t) { return t == touch; });
  if (touchPhase1.empty()) Phase2 = true;
}

void Level56_AllPhase::NextPhase() {
  if (trfPhase1) Tween(*trfPhase1).MoveX(0, slideSeconds);
}

void Level56_AllPhase::Outro() {
  if (trfClean) trfClean->gameObject().SetActive(true);
  level_link::PlayFx(kTaskDoneSound);
  if (trfTable2) trfTable2->gameObject().SetActive(true);
  // Real time, and owned by the controller: it still runs if the outro's objects are hidden,
  // and it goes with the scene.
  AfterReal(kOutroPause, [this] {
    if (trfTable2) trfTable2->gameObject().SetActive(false);
    if (render && sprRender) render->SetSprite(sprRender);
    if (render2 && sprRender2) render2->SetSprite(sprRender2);
    if (trfEffect) trfEffect->gameObject().SetActive(true);
    level_link::PlayClip(clip);
  });
}

}  // namespace oj
