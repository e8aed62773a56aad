#pragma once
// The dirty fruit of the washing phase. Held in the water it is washed (the bubbles play while
// it is in), and once washed its dirt and leaf stay behind in the water; a clean fruit let go
// on its place settles there and finishes the phase. A fruit let go anywhere else stays there.
// It never reports itself done.
#include <memory>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite_renderer.h"
#include "game/kit/item/item_game.h"
#include "game/kit/touch/touch_sprite_renderer.h"
#include "game/levels/level035/level35_all_phase.h"

namespace oj {

class Level35_Phase2_Dao : public ItemGame {
 public:
  DESCRIBE(Level35_Phase2_Dao, ItemGame, Required(touch, render, renderDirty, renderLeef, trfWater, trfDrop, Level35),
           Optional(clipPut, clipPick, anim, posDrop, trfHand, Action, TimeWater))

  static constexpr Vec2 kWaterReach{1.88f, 1.0f};  // half-size of the box in which the fruit is in the water
  static constexpr Vec2 kDropReach{2.36f, 1.24f};  // half-size of the box around its place
  static constexpr int kHeldOrder = 2;             // the fruit's sorting order once picked up
  static constexpr int kLeftOrder = 5;             // the dirt's and leaf's order in the water
  static constexpr float kSettleSeconds = 0.2f;

  std::shared_ptr<AudioClip> clipPut, clipPick;  // empty: the generic put and pick sounds
  Ref<TouchSpriteRenderer> touch;
  Ref<SpriteRenderer> render;       // the fruit
  Ref<SpriteRenderer> renderDirty;  // the mud on it
  Ref<SpriteRenderer> renderLeef;   // a dry leaf stuck to it
  Ref<Animator> anim;               // the washing, running only while the fruit is in the water
  Ref<Transform> trfWater;
  Ref<Transform> trfDrop;  // the place for the clean fruit
  Ref<Level35_AllPhase> Level35;
  Vec3 posDrop{0, 0, 0};   // local position on its place
  Ref<Transform> trfHand;  // a pointing hand, hidden while the fruit is held
  bool Action = false;     // the fruit is clean
  float TimeWater = 1.0f;  // seconds of washing still needed

 protected:
  void Start() override;
  void Update() override;

 private:
  void OnDown();
  void OnDrag();
  void OnUp();
};

}  // namespace oj
