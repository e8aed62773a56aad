#pragma once
// The television's switch-on: once the remote's power button has been pressed (its touch
// consumed), the picture appears on the screen. Called from the button's wired event.
#include "engine/core/behaviour.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Level46_ControlTVTouch : public Behaviour {
 public:
  DESCRIBE(Level46_ControlTVTouch, Behaviour, Optional(touchTV, trfEffectTV), Calls(CheckTV))

  // Shows the picture when the power button is used up; before that it does nothing.
  void CheckTV();

  Ref<TouchSpriteRenderer> touchTV;  // the remote's power button
  Ref<Transform> trfEffectTV;        // the lit screen, hidden until the set is on
};

}  // namespace oj
