#pragma once
// The beach trip's panels: packing the bag, then the cool box, then the camp on the beach. Each
// packing panel slides out to the right once its last right object is in, and the next one
// slides in from the left. The camp is made of kit items; the last of them calls EndGame, which
// lets night fall over the screen and counts this controller.
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/kit/item/item_game.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class SPCLevel1_AllPhase : public ItemGame {
 public:
  DESCRIBE(SPCLevel1_AllPhase, ItemGame,
           Required(trfPhase1_1, trfPhase1_2, trfPhase1, trfPhase2, touchsPhase1_1, touchsPhase1_2, sprRenderEndgame),
           Calls(EndGame))

  static inline Ref<SPCLevel1_AllPhase> Instance;

  static constexpr float kOutX = 14.5f;  // world x a finished panel slides to
  static constexpr float kInX = 0.0f;    // world x of the panel in play
  static constexpr float kSlideSeconds = 1.0f;
  static constexpr float kNightSeconds = 1.0f;
  static constexpr Color kNight{0, 0, 0, 0.5859375f};  // the cover's colour once night has fallen

  // A right object of the first sub-panel is in its place.
  void EndPhase1_1(Ref<TouchSpriteRenderer> touch);
  // A right object of the second sub-panel is in its place.
  void EndPhase1(Ref<TouchSpriteRenderer> touch);
  // Night falls over the camp; the level counts this controller once it is dark.
  void EndGame();

  Ref<Transform> trfPhase1_1;                            // the bag, shown first
  Ref<Transform> trfPhase1_2;                            // the cool box, shown second
  Ref<Transform> trfPhase1;                              // holds both packing panels
  Ref<Transform> trfPhase2;                              // the camp
  std::vector<Ref<TouchSpriteRenderer>> touchsPhase1_1;  // right objects of the bag still to pack
  std::vector<Ref<TouchSpriteRenderer>> touchsPhase1_2;  // right objects of the cool box still to pack
  Ref<SpriteRenderer> sprRenderEndgame;                  // the screen cover darkened at the end

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Slide(Transform& out, Transform& in);
};

}  // namespace oj
