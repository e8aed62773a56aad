#pragma once
// Santa on his sleigh: each present loaded makes him wave, and he goes back to sitting once
// the wave has run; a present loaded while he still waves changes nothing.
#include "game/kit/anim/spine_anim.h"

namespace oj {

class Level36_Santa : public Behaviour {
 public:
  DESCRIBE(Level36_Santa, Behaviour, Optional(anim), Calls(Call))

  static constexpr const char* kSit = "Idle_1";
  static constexpr const char* kWave = "Idle_2";

  // Waves, unless the wave was the last thing asked of him.
  void Call();

  Ref<SpineAnim> anim;
};

}  // namespace oj
