#pragma once
// The fruit of the cutting phase: let go on the board while the knife is free it lies there
// for the knife; anywhere else, or while another fruit waits, it goes back. It never reports
// itself done; cut, it shows its pieces instead of itself.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/kit/item/item_game.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Level35_Knife;

class Level35_Phase3_Dao : public ItemGame {
 public:
  DESCRIBE(Level35_Phase3_Dao, ItemGame, Required(touch, trfDrop, Knife), Optional(clipPut, clipPick, trfActive))

  static constexpr Vec2 kDropReach{2.36f, 1.24f};  // half-size of the box around the board
  static constexpr float kSettleSeconds = 0.2f;

  // Shows the pieces and hides the whole fruit.
  void Cut();

  std::shared_ptr<AudioClip> clipPut, clipPick;  // empty: the generic put and pick sounds
  Ref<TouchSpriteRenderer> touch;
  Ref<Transform> trfDrop;  // the board
  Ref<Level35_Knife> Knife;
  Vec2 posBegin{0, 0};                    // local position at start
  std::vector<Ref<Transform>> trfActive;  // the cut pieces, hidden at start

 protected:
  void Start() override;

 private:
  void OnDown();
  void OnDrag();
  void OnUp();
};

}  // namespace oj
