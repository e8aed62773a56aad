#pragma once
// The washing-up phase: four dirty dishes come to the sink one after another. On each the
// player first rubs dish liquid on, which paints foam over the dish's scratch surface, then
// scrubs the foam off, with the sponge on the first dish and the steel wool on the others. Each
// clean dish sparkles and slides away as the next one slides in; after the fourth the phase
// switches its marker touch off, which is how the phase machinery learns that it is over.
#include <memory>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scratch/scratch_layer.h"
#include "engine/scratch/scratch_progress.h"
#include "game/kit/item/item_game.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Level7_Scratch;

class Level7_Phase2 : public Behaviour {
 public:
  DESCRIBE(Level7_Phase2, Behaviour,
           Required(scratchCards, eraseProgresses, trfEffects, bongRuaBat, buiCoNoi, dauRuaBat, renders, sprClean,
                    touch),
           Optional(scratchCard, eraseProgress), Calls(OnChangeScratch, Done))

  static constexpr int kDishes = 4;
  static constexpr float kFillDelay = 1.0f;           // real seconds from scene start to the first fill
  static constexpr Vec3 kBrushAbovePointer{0, 2, 0};  // units: the bottle paints from its nozzle
  static constexpr float kNextDishDelay = 1.5f;       // real seconds from a clean dish to the next
  static constexpr float kSlideSeconds = 1.0f;        // dishes and tools in and out
  static constexpr float kDishAwayX = 20.0f;          // world x a clean dish leaves for
  static constexpr float kParkX = 20.0f;              // a parked tool leaves for local +x and waits at -x
  static constexpr int kCleanFx = 8;                  // the sound manager's entry for a task done

  // A tool's stroke is finished: advances the washing by one stroke.
  void OnChangeScratch();
  // Hides the controller's object.
  void Done();

  std::vector<Ref<ScratchLayer>> scratchCards;        // one per dish, in order
  std::vector<Ref<ScratchProgress>> eraseProgresses;  // their reporters
  // The surface and reporter of the dish in hand. The tools close this surface's gate at their
  // start, so the scene names the first dish's here.
  Ref<ScratchLayer> scratchCard;
  Ref<ScratchProgress> eraseProgress;
  std::vector<Ref<Transform>> trfEffects;  // one sparkle per dish, shown when it is clean
  // The tools, each a Level7_Scratch. They name this controller back, so the fields name them
  // by their base.
  Ref<ItemGame> bongRuaBat;                       // the sponge
  Ref<ItemGame> buiCoNoi;                         // the steel wool
  Ref<ItemGame> dauRuaBat;                        // the dish-liquid bottle
  std::vector<Ref<SpriteRenderer>> renders;       // the dishes
  std::vector<std::shared_ptr<Sprite>> sprClean;  // each dish's clean look
  Ref<TouchSpriteRenderer> touch;                 // the phase's marker, switched off at the end
  int Index = 0;                                  // finished strokes
  // The last fraction the current surface reported. It starts at 1 (no foam yet) so that the
  // bottle, which finishes at or below its threshold, cannot pass before any foam is on.
  float progress = 1.0f;

 protected:
  void Start() override;

 private:
  Level7_Scratch* Tool(const Ref<ItemGame>& tool) const;
  // Fills the current surface, puts the brush at the nozzle and takes its report afresh.
  void PrepareSurface();
  void Subscribe();
  void Park(Level7_Scratch* tool);
  void BringIn(Level7_Scratch* tool);
  void NextDish(int dish);
  void LastDish();
};

// Sound events of the level; the sound manager's by-name entry plays nothing for them.
struct Level7_SoundNameDefine {
  static constexpr const char* LV7_CLEAN = "event:/gameplay/lv_7/lv7_Clean";
  static constexpr const char* LV7_DISHWASH_LIQUID = "event:/gameplay/lv_7/lv7_Dishwash Liquid";
  static constexpr const char* LV7_SCRUB_INOX = "event:/gameplay/lv_7/lv7_Scrub Inox";
  static constexpr const char* LV7_SCRUB_SPONGE = "event:/gameplay/lv_7/lv7_Scrub Sponge";
};

}  // namespace oj
