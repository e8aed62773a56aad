#pragma once
// The scrub brush of the bathtub. Once the soap is on (the bottle is put away), scrubbing paints
// foam over the tub; released with the tub covered to 95 %, the brush is put away and hands the
// foam to the shower. It never counts: the shower finishes the level.
#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/scratch/scratch_layer.h"
#include "engine/scratch/scratch_progress.h"
#include "game/kit/item/item_game.h"
#include "game/kit/touch/touch_sprite_renderer.h"
#include "game/levels/level043/level43_shower.h"

namespace oj {

class Level43_Scrubbing : public ItemGame {
 public:
  DESCRIBE(Level43_Scrubbing, ItemGame, Required(touch, trfScratch, scratchCard, eraseProgress, trfVim, shower),
           Optional(source, posBegin, progress, ClickEvent), Calls(OnProgress))

  static constexpr float kFillDelay = 1.0f;                // game seconds from start to the foam's first report
  static constexpr float kFoamedUp = 0.05f;                // bare fraction left that finishes the scrub
  static constexpr Vec3 kBristleOffset{-0.74f, 0.33f, 0};  // units from the finger to the bristles
  static constexpr Vec3 kFoamAt{0, -0.19f, 0};             // the foam's local place on the tub

  void OnProgress(float fraction) { progress = fraction; }

  Ref<TouchSpriteRenderer> touch;
  Ref<Transform> trfScratch;           // the foam layer
  Ref<ScratchLayer> scratchCard;       // its surface
  Ref<ScratchProgress> eraseProgress;  // its reporter
  Ref<Transform> trfVim;               // the soap bottle: while it shows, scrubbing paints nothing
  Ref<Level43_Shower> shower;
  Ref<AudioSource> source;  // the scrubbing
  Vec2 posBegin{0, 0};      // local position it goes back to; taken at start
  // The last fraction the surface reported. It starts at 1 (no foam), so a release before the
  // first report cannot finish.
  float progress = 1;
  Event<> ClickEvent;  // raised once, when the scrub is finished

 protected:
  void Start() override;

 private:
  void OnDown();
  void OnDrag();
  void OnUp();
};

}  // namespace oj
