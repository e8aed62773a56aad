#pragma once
// The hammer of the window level: it pops up on a place as a pane is set in, strikes once (its
// animation's event plays the pane's own knock) and is gone again. There is one in the scene.
#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/tween/tween.h"
#include "game/kit/effects/animation_event_trigger.h"

namespace oj {

class Level40_Hammer : public Behaviour {
 public:
  DESCRIBE(Level40_Hammer, Behaviour, Required(anim, animEvent))

  static constexpr const char* kStrikeState = "Base Layer.actionHammer";
  static constexpr float kShowSeconds = 0.8333333f;  // real time: one strike

  // The hammer of the level in play, or null.
  static Level40_Hammer* Instance;

  // Strikes at the place: a second call while it is still shown starts the strike again.
  void SetPosition(Transform& place);

  Ref<Animator> anim;
  Ref<AnimationEventTrigger> animEvent;  // plays the knock of the pane being fixed

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  TweenHandle twe;  // the pending hide
};

}  // namespace oj
