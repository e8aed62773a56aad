// A tap item that waits for its requirement touches, then unlocks further touches, shows and
// hides objects and counts. A refused tap costs nothing and leaves it pressable.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/kit/item/item_game.h"
#include "game/kit/item/level_link.h"
#include "game/kit/tap/tap_lists.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class TouchItemRequirmentAndActive : public ItemGame {
 public:
  DESCRIBE(TouchItemRequirmentAndActive, ItemGame, Required(touch),
           Optional(requirments, actives, trfActive, trfHide, clip))

  Ref<TouchSpriteRenderer> touch;
  std::vector<Ref<TouchSpriteRenderer>> requirments;  // must all be consumed first
  std::vector<Ref<TouchSpriteRenderer>> actives;      // enabled once tapped
  std::vector<Ref<Transform>> trfActive;              // shown once tapped
  std::vector<Ref<Transform>> trfHide;                // hidden once tapped
  std::shared_ptr<AudioClip> clip;                    // empty: the random put sound

 protected:
  void Start() override { touch->eventOnMouseDown.Connect(this, &TouchItemRequirmentAndActive::OnDown); }

 private:
  void OnDown() {
    if (tap::AnyEnabled(requirments)) return;
    level_link::PlayPut(clip);
    touch->ActiveFalse();
    tap::Enable(actives);
    tap::ShowAll(trfActive, true);
    tap::ShowAll(trfHide, false);
    Done();
  }
};

}  // namespace oj
