#pragma once
// The phase switch of a washing job: once the listed tasks are used up, the next phase slides
// in to the middle of the screen. The scene tells it when a task's touch source is used
// (`EndPhase2`), or brings the next phase in at once (`NextPhase`).
#include <vector>

#include "engine/core/behaviour.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Level34_Phase1 : public Behaviour {
 public:
  DESCRIBE(Level34_Phase1, Behaviour, Required(trfPhase2), Optional(touchDone), Calls(EndPhase2, NextPhase))

  static constexpr float kSlideSeconds = 1.0f;  // the next phase slides in

  // A task's touch source was used; the last one brings the next phase in.
  void EndPhase2(Ref<TouchSpriteRenderer> touch);
  // Brings the next phase in, whatever is still open.
  void NextPhase();

  std::vector<Ref<TouchSpriteRenderer>> touchDone;  // the tasks still open
  Ref<Transform> trfPhase2;                         // the next phase, slid to world x 0
};

}  // namespace oj
