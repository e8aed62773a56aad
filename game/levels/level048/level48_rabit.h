#pragma once
// The rabbit of the hutch level. Called from the level controller's win event: once nothing is
// left to put in place it hops for joy once and goes back to sitting. Called while anything is
// still left, it stays as it is.
#include "engine/core/behaviour.h"
#include "game/kit/anim/spine_anim.h"

namespace oj {

class Level48_Rabit : public Behaviour {
 public:
  DESCRIBE(Level48_Rabit, Behaviour, Optional(anim), Calls(Call))

  void Call();

  Ref<SpineAnim> anim;  // the rabbit's skeleton, with "Idle_1" (sitting) and "Idle_2" (the hop)
};

}  // namespace oj
