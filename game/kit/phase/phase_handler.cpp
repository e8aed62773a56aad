#include "game/kit/phase/phase_handler.h"

#include <algorithm>

#include "game/kit/item/level_link.h"
#include "game/kit/phase/level_multi_phases_controller.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

void PhaseHandler::Start() {
  disableConnection_ = CheckTouchDisable.Connect(this, &PhaseHandler::OnCheckDisableTouch);
  setConnection_ = SetCurrentTouch.Connect(this, &PhaseHandler::OnSetTouch);
}

void PhaseHandler::OnDestroy() {
  CheckTouchDisable.Disconnect(disableConnection_);
  SetCurrentTouch.Disconnect(setConnection_);
}

bool PhaseHandler::IsAllPhasesDone() const {
  return std::none_of(touchSprites.begin(), touchSprites.end(),
                      [](const Ref<TouchSpriteRenderer>& t) { return t && t->enabled(); });
}

void PhaseHandler::OnCheckDisableTouch(TouchSpriteRenderer* touch) {
  bool mine = std::any_of(touchSprites.begin(), touchSprites.end(),
                          [touch](const Ref<TouchSpriteRenderer>& t) { return t.get() == touch; });
  if (!mine || !gameObject().activeInHierarchy() || !IsAllPhasesDone() || !levelMultiPhases) return;
  // A phase finished while play is frozen (a timed consumption under a popup or after the time
  // ran out) counts when play goes on rather than sliding under the popup or being lost.
  Ref<LevelMultiPhasesController> phases = levelMultiPhases;
  level_link::ApplyOrHold(*this, [phases] {
    if (phases) phases->SetPhaseCount(phases->PhaseCount() + 1);
  });
}

void PhaseHandler::OnSetTouch(TouchSpriteRenderer* touch) {
  if (gameObject().activeInHierarchy() && levelMultiPhases) levelMultiPhases->SetCurrentTouch(touch);
}

}  // namespace oj
