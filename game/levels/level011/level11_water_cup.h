#pragma once
// A cup of water: dropped on the kettle it tips and pours, and once its pouring sound has played
// to the end it counts as emptied and leaves the table.
#include <memory>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "game/kit/item/item_game.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Level11_WaterCup : public ItemGame {
 public:
  DESCRIBE(Level11_WaterCup, ItemGame, Required(touch, trfDrop, trfWater2, clipWater), Optional(clipPut, clipPick))

  static constexpr Vec2 kReach{2.625f, 2.875f};  // half-size of the box around the kettle
  static constexpr Vec3 kPourAt{-3.047f, 3.438f, 0};
  static constexpr float kPourAngle = -60.0f;
  static constexpr float kAwayX = -14.5f;  // world

  std::shared_ptr<AudioClip> clipPut;
  std::shared_ptr<AudioClip> clipPick;
  Ref<TouchSpriteRenderer> touch;
  Ref<Transform> trfDrop;  // the kettle
  Vec2 posBegin{0, 0};
  Ref<Animator> trfWater2;               // the water poured out; trigger "Action"
  std::shared_ptr<AudioClip> clipWater;  // its length is the pour's
  bool IsDone = false;                   // emptied

 protected:
  void Start() override;

 private:
  void OnUp();
  void Pour();
};

}  // namespace oj
