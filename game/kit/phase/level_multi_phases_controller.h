#pragma once
// A row of phase scenes side by side in one container, one in view at a time. Each finished
// phase raises the count; after a pause the container slides the next phase into view and the
// finished phase's own counted item reports done. The last phase reports at once, without a
// slide.
#include <vector>

#include "engine/core/behaviour.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class LevelMultiPhasesController : public Behaviour {
 public:
  DESCRIBE(LevelMultiPhasesController, Behaviour, Required(transPhaseContainer, transPhases),
           Optional(distanceBetweenPhases, timeTransitionPhases), Calls(SetupPhases))

  static constexpr float kSlideSeconds = 0.4f;

  int PhaseCount() const { return phaseCount; }
  // Stores the count and starts the transition it calls for. A phase counted twice, or a touch
  // shared by phases, can push the count past the number of roots: such counts are kept but
  // start nothing, since there is no phase beyond the last.
  void SetPhaseCount(int count);
  void ActiveNextPhase(bool isLastPhase);
  TouchSpriteRenderer* CurrentTouch() const { return currentTouch.get(); }
  void SetCurrentTouch(TouchSpriteRenderer* touch) { currentTouch = touch; }
  // Lays the container's children out for play: child i at x = -i * distanceBetweenPhases, so it
  // is in view when the container stands at i * distanceBetweenPhases.
  void SetupPhases();

  Ref<Transform> transPhaseContainer;
  float distanceBetweenPhases = 0;          // world units between phases along x
  float timeTransitionPhases = 0;           // seconds of game time between a phase's end and the slide
  std::vector<Ref<Transform>> transPhases;  // the phase roots in play order, each with an ItemGame

 protected:
  void Start() override;

 private:
  Routine NextPhaseAfterPause();
  // Done on the ItemGame of phase root `index`; nothing when there is no such root or item.
  void CompletePhase(int index);

  Ref<TouchSpriteRenderer> currentTouch;
  int phaseCount = 0;
};

}  // namespace oj
