/*
 * Runs two equally long world-x tweens together, returning only the incoming panel's handle.
 */
#include "game/kit/phase/phase_panel_controller.h"

namespace oj {

TweenHandle PhasePanelController::SlidePhases(Transform& finished, Transform& next) {
  Tween(finished).MoveX(slideOutX, slideSeconds);
  return Tween(next).MoveX(0, slideSeconds);
}

}  // namespace oj
