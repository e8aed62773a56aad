#pragma once
// The beach-trip level's two phases: once every thing to wear is on the girl, whatever she was
// not meant to take shrinks away, the beach slides in and she steps down onto the sand.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Level39_AllPhase : public Behaviour {
 public:
  DESCRIBE(Level39_AllPhase, Behaviour, Required(trfCharacter), Optional(touchPhase1, touchPhaseFail1, trfPhase2, clip),
           Calls(PlayFx))

  static constexpr float kShrinkSeconds = 0.25f;
  static constexpr float kSlideDelay = 0.25f;  // real seconds after the shrink starts
  static constexpr float kSlideSeconds = 1.0f;
  static constexpr float kStepSeconds = 0.25f;
  static constexpr Vec3 kCharacterPlace{0, -6.45f, 0};  // world position on the beach

  // An item of the first phase has reached its place; the last one starts the second phase.
  void CheckEndPhase1(TouchSpriteRenderer* touch);
  void PlayFx();

  std::vector<Ref<TouchSpriteRenderer>> touchPhase1;  // the things still to put on
  std::vector<Ref<Transform>> touchPhaseFail1;        // the things that have no place
  std::vector<Ref<Transform>> trfPhase2;              // each slides to world x 0
  Ref<Transform> trfCharacter;
  std::shared_ptr<AudioClip> clip;

 private:
  void EndPhase1();

  bool phase2Started = false;
};

}  // namespace oj
