#pragma once
// A soap bottle for a washing job: carried over the dirty spots of something, it leaves a blob
// of soap on each spot its nozzle passes; once every spot is soaped the next release puts it
// away. It never reports itself done: the scene learns of its end through `ClickEvent` and
// through its touch source being switched off.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "game/kit/item/item_game.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Level34_Vim : public ItemGame {
 public:
  DESCRIBE(Level34_Vim, ItemGame, Required(touch, trfVimWater, trfCenter),
           Optional(clipPut, clipPick, posBegin, ClickEvent))

  static constexpr Vec2 kSoapReach{0.75f, 0.75f};  // units: half-size of the box in which the nozzle soaps a spot

  std::shared_ptr<AudioClip> clipPut;   // empty: the generic put sound
  std::shared_ptr<AudioClip> clipPick;  // empty: the generic pick sound
  Ref<TouchSpriteRenderer> touch;
  std::vector<Ref<Transform>> trfVimWater;  // the soap blobs still to make, hidden at start
  Ref<Transform> trfCenter;                 // the nozzle
  Vec2 posBegin{0, 0};                      // local position it goes back to; taken at start
  Event<> ClickEvent;                       // raised once, when the bottle is put away

 protected:
  void Start() override;

 private:
  void OnDown();
  void OnDrag();
  void OnUp();
};

}  // namespace oj
