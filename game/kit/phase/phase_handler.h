#pragma once
// One phase of a phased level: the touches that belong to it. The phase is finished when every
// one of them has been consumed while the phase's object is active; it then tells its
// controller, which counts it and slides the next phase into view.
//
// The two process-wide signals are raised by every touch source: CheckTouchDisable when one is
// disabled, SetCurrentTouch with the touch on a press and with null on a release.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/signal.h"
#include "game/kit/phase/level_multi_phases_controller.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class PhaseHandler : public Behaviour {
 public:
  DESCRIBE(PhaseHandler, Behaviour, Required(levelMultiPhases), Optional(touchSprites))

  using CheckTouchDelegate = Signal<TouchSpriteRenderer*>;
  static inline CheckTouchDelegate CheckTouchDisable;
  static inline CheckTouchDelegate SetCurrentTouch;

  // True when no touch of the list is enabled (also for an empty list).
  bool IsAllPhasesDone() const;
  void OnCheckDisableTouch(TouchSpriteRenderer* touch);
  void OnSetTouch(TouchSpriteRenderer* touch);

  Ref<LevelMultiPhasesController> levelMultiPhases;
  std::vector<Ref<TouchSpriteRenderer>> touchSprites;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  ConnectionId disableConnection_ = 0;
  ConnectionId setConnection_ = 0;
};

}  // namespace oj
