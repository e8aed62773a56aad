#pragma once
// The paintbrush of the colour-mixing table, the level's counted item. Let go over the palette
// it takes up the palette's colour (shown on its tip) and the palette is wiped; held with
// orange it paints the picture's orange region, with black its black region. Each region is a
// scratch surface that starts blank and is painted in; the brush is done on the release that
// finds both painted. Taking up any colour that no region still needs is a wrong move.
#include "engine/scratch/scratch_layer.h"
#include "engine/scratch/scratch_progress.h"
#include "game/kit/item/item_game.h"
#include "game/kit/touch/touch_sprite_renderer.h"
#include "game/levels/level034/level34_all_phase.h"

namespace oj {

class Level34_Brush : public ItemGame {
 public:
  DESCRIBE(Level34_Brush, ItemGame,
           Required(touch, trfCenter, trfDrop, Level34, trfOrange, scratchCardOrange, eraseProgressOrange, trfBlack,
                    scratchCardBlack, eraseProgressBlack),
           Optional(colorRed, colorYellow, colorBlue, colorOrange, colorGreen, colorPurple, colorBlack, Color))

  static constexpr Vec2 kReach{3.5f, 2.75f};            // half-size of the palette's box: a release in it is a dip
  static constexpr float kFillDelay = 1.0f;             // game seconds from scene start to readying the regions
  static constexpr float kPaintedAt = 0.01f;            // a region is painted once this little of it is blank
  static constexpr Vec3 kOrangeAt{0.01f, 0.36f, 0.0f};  // the orange region's local position
  static constexpr Vec3 kBlackAt{0.01f, 0.936f, 0.0f};  // the black region's local position

  Ref<TouchSpriteRenderer> touch;
  Ref<Transform> trfCenter;  // the brush tip
  Ref<Transform> trfDrop;    // the palette
  Ref<Level34_AllPhase> Level34;
  Ref<Transform> trfOrange;
  Ref<ScratchLayer> scratchCardOrange;
  Ref<ScratchProgress> eraseProgressOrange;
  Ref<Transform> trfBlack;
  Ref<ScratchLayer> scratchCardBlack;
  Ref<ScratchProgress> eraseProgressBlack;
  // The paint shown on the tip, one per colour, hidden at start.
  Ref<Transform> colorRed, colorYellow, colorBlue, colorOrange, colorGreen, colorPurple, colorBlack;
  Level34ColorType Color = Level34ColorType::None;  // the paint on the brush
  Vec2 posBegin{0, 0};                              // local position at start
  // The blank fraction each region last reported; 1 until they first report.
  float progressOrange = 1.0f;
  float progressBlack = 1.0f;

 protected:
  void Start() override;

 private:
  void OnDown();
  void OnDrag();
  void OnUp();
  Routine ReadyRegions();
  void ShowTip(Level34ColorType color, bool on) const;
};

}  // namespace oj
