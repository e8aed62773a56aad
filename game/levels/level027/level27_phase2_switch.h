#pragma once
// The machine's switch in the popping half: it lights the kernels inside, and the popping itself
// bursts out of the machine 4.5 s after it starts.
#include "engine/render/sprite_renderer.h"
#include "game/levels/level027/level27_phase2_popcorn.h"

namespace oj {

class Level27_Phase2_Switch : public Behaviour {
 public:
  DESCRIBE(Level27_Phase2_Switch, Behaviour, Required(cornInMachine, transCornResult, phase2PopCorn),
           Calls(TurnSwitchOn, StartCorn, SpawnCorn))

  static constexpr float kFadeSeconds = 0.2f;
  static constexpr float kPopAfter = 4.5f;    // game seconds from the start to the popping
  static constexpr float kResultSeconds = 1;  // game seconds the burst stays after that

  void TurnSwitchOn();
  void StartCorn() { Run(Pop()); }
  void SpawnCorn() { Run(Pop()); }

  Ref<SpriteRenderer> cornInMachine;  // the kernels in the machine, clear at first
  Ref<Transform> transCornResult;     // shown while the corn pops
  Ref<Level27_Phase2_PopCorn> phase2PopCorn;

 protected:
  void OnDisable() override { StopAllRoutines(); }

 private:
  Routine Pop();
};

}  // namespace oj
