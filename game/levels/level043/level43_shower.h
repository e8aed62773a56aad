#pragma once
// The hand shower of the bathtub. Held, it shows its water and follows the finger; it washes
// the foam off the tub only once the scrubber has been put away, which first readies the
// shared surface for washing (OnReset). Released with 99 % of the foam gone, the tub sparkles,
// the shower is put away and the level's one counted item is done.
#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/scratch/scratch_layer.h"
#include "engine/scratch/scratch_progress.h"
#include "game/kit/item/item_game.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Level43_Shower : public ItemGame {
 public:
  DESCRIBE(Level43_Shower, ItemGame,
           Required(touch, scratchCard, eraseProgress, trfScrubbing, trfWater, trfEffect, trfDirty, trfVim),
           Optional(source, posBegin, progress, ClickEvent), Calls(OnReset, OnProgress))

  static constexpr float kWashedOff = 0.99f;         // erased fraction of the foam that finishes
  static constexpr Vec3 kSprayOffset{-0.86f, 0, 0};  // units from the finger to where the water lands
  static constexpr Vec2 kSprayScale{2.4f, 2.4f};     // the spray is wider than the scrubber

  // The scrub is finished: the foam is whole again and is now washed off, on a clean tub.
  void OnReset();
  void OnProgress(float fraction) { progress = fraction; }

  Ref<TouchSpriteRenderer> touch;
  Ref<ScratchLayer> scratchCard;       // the foam on the tub, shared with the scrubber
  Ref<ScratchProgress> eraseProgress;  // its reporter
  Ref<Transform> trfScrubbing;         // the scrubber: while it shows, the water washes nothing
  Ref<Transform> trfWater;             // the stream, shown while the shower is held
  Ref<Transform> trfEffect;            // the sparkle of the clean tub
  Ref<Transform> trfDirty;             // the grime, hidden under the foam when washing starts
  Ref<Transform> trfVim;               // the soap bottle, likewise
  Ref<AudioSource> source;             // the running water
  Vec2 posBegin{0, 0};                 // local position it goes back to; taken at start
  float progress = 0;                  // the last fraction the surface reported
  Event<> ClickEvent;                  // raised once, when the tub is clean

 protected:
  void Start() override;

 private:
  void OnDown();
  void OnDrag();
  void OnUp();
};

}  // namespace oj
