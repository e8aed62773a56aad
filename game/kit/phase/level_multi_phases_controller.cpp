/*
 * Turns each new phase count into a transition: a count below the number of roots pauses, slides
 * the container and completes the phase just ended, while a count equal to it completes the last
 * phase at once.
 */
#include "game/kit/phase/level_multi_phases_controller.h"

#include "engine/tween/tween.h"
#include "game/kit/item/item_game.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

void LevelMultiPhasesController::Start() { phaseCount = 0; }

void LevelMultiPhasesController::SetPhaseCount(int count) {
  phaseCount = count;
  int roots = static_cast<int>(transPhases.size());
  if (count > roots) return;
  ActiveNextPhase(count == roots);
}

void LevelMultiPhasesController::ActiveNextPhase(bool isLastPhase) {
  if (isLastPhase) {
    CompletePhase(phaseCount - 1);
    return;
  }
  Run(NextPhaseAfterPause());
}

Routine LevelMultiPhasesController::NextPhaseAfterPause() {
  co_await Seconds(timeTransitionPhases);
  if (phaseCount < static_cast<int>(transPhases.size()) && transPhaseContainer)
    Tween(*transPhaseContainer)
        .LocalMoveX(distanceBetweenPhases * static_cast<float>(phaseCount), kSlideSeconds)
        .Ease(Ease::OutBack);
  // Counts start at 1 and roots at 0: count 1 slides to one distance and completes root 0. This
  // runs as the slide begins, without waiting for its end.
  CompletePhase(phaseCount - 1);
}

void LevelMultiPhasesController::CompletePhase(int index) {
  if (index < 0 || index >= static_cast<int>(transPhases.size()) || !transPhases[index]) return;
  if (auto* item = transPhases[index]->gameObject().GetComponent<ItemGame>()) item->Done();
}

void LevelMultiPhasesController::SetupPhases() {
  if (!transPhaseContainer) return;
  const auto& children = transPhaseContainer->children();
  for (size_t i = 0; i < children.size(); ++i) {
    Vec3 p = children[i]->localPosition();
    // With a distance of 20, child 2 sits at -40 and comes into view when the container reaches
    // 40.
    children[i]->SetLocalPosition({-static_cast<float>(i) * distanceBetweenPhases, p.y, 0});
  }
}

}  // namespace oj
