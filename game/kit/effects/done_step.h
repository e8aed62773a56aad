#pragma once
// The end of the kit's tween components: a sound, objects shown and hidden, then the scene's
// calls, in that order.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "game/kit/item/level_link.h"

namespace oj::effects {

inline void DoneStep(const std::shared_ptr<AudioClip>& sound, const std::vector<Ref<GameObject>>& shows,
                     const std::vector<Ref<GameObject>>& hides, Event<>& events) {
  level_link::PlayClip(sound);
  for (auto& o : shows)
    if (o) o->SetActive(true);
  for (auto& o : hides)
    if (o) o->SetActive(false);
  events.Invoke();
}

}  // namespace oj::effects
