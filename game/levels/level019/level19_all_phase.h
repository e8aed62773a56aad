#pragma once
// The garden's three phases: the seed packet and the shovel slide away and the watering can
// slides in; then the can slides away and the cloud slides in.
#include "engine/core/behaviour.h"

namespace oj {

class Level19_AllPhase : public Behaviour {
 public:
  DESCRIBE(Level19_AllPhase, Behaviour, Required(trfHatGiong, trfXeng, trfBinhNuoc, trfMay), Calls(Phase2, Phase3))

  static constexpr float kAwayX = -20.0f;  // world x where finished tools wait, off screen
  static constexpr float kStageX = 0.0f;   // world x of the working place
  static constexpr float kSlideSeconds = 1.0f;

  void Phase2();
  void Phase3();

  Ref<Transform> trfHatGiong;  // root of the seed packet
  Ref<Transform> trfXeng;      // root of the shovel
  Ref<Transform> trfBinhNuoc;  // the watering can itself
  Ref<Transform> trfMay;       // root of the cloud
};

}  // namespace oj
