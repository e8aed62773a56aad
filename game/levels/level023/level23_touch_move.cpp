// Something the player taps once that slides to its set place in the scene (a fish from the
// fridge into a cat's bowl).
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/tween/tween.h"
#include "game/kit/item/level_link.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Level23_TouchMove : public Behaviour {
 public:
  DESCRIBE(Level23_TouchMove, Behaviour, Required(touch, posMove), Optional(clip), Calls(OnDown))

  static constexpr float kMoveSeconds = 0.25f;

  void OnDown() {
    touch->ActiveFalse();
    Tween(transform()).LocalMove(posMove, kMoveSeconds);
    if (clip) level_link::PlayClip(clip);
  }

  Ref<TouchSpriteRenderer> touch;
  Vec3 posMove{0, 0, 0};  // local: where it slides to
  std::shared_ptr<AudioClip> clip;

 protected:
  void Start() override { touch->eventOnMouseDown.Connect(this, &Level23_TouchMove::OnDown); }
};

}  // namespace oj
