#pragma once
// The entry points of an animation's events on its object: switch the object off, fire a scene
// event, or play the clip it holds (which a script may change between passes).
#include <memory>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "game/kit/item/level_link.h"

namespace oj {

class AnimationEventTrigger : public Behaviour {
 public:
  DESCRIBE(AnimationEventTrigger, Behaviour, Optional(Events, clip), Calls(ActiveFalse, ActionEvent, PlayFx, SetClip))

  void ActiveFalse() { gameObject().SetActive(false); }
  void ActionEvent() { Events.Invoke(); }
  void PlayFx() { level_link::PlayClip(clip); }
  void SetClip(std::shared_ptr<AudioClip> newClip) { clip = std::move(newClip); }

  Event<> Events;
  std::shared_ptr<AudioClip> clip;
};

}  // namespace oj
