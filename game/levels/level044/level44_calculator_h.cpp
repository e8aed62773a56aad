// The mended calculator, tried out by the outro: its key clicks and its end come from the
// outro's animation events, and its end is the level's last counted item.
#include <memory>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "game/kit/item/item_game.h"
#include "game/kit/item/level_link.h"

namespace oj {

class Level44_Calculator_H : public ItemGame {
 public:
  DESCRIBE(Level44_Calculator_H, ItemGame, Optional(clipPress), Calls(EndLevel, PlaySoundFX))

  // Animation events of the outro.
  void EndLevel() { Done(); }
  void PlaySoundFX() {
    if (clipPress) level_link::PlayClip(clipPress);
  }

  Ref<Animator> animator;                // taken from this object at start
  std::shared_ptr<AudioClip> clipPress;  // a key's click; may be empty

 protected:
  void Start() override { animator = gameObject().GetComponent<Animator>(); }
};

}  // namespace oj
