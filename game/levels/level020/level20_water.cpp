// The hose's nozzle. Once the tap is on, the spray paints the wet layer over the plant while the
// nozzle is held; let go with the plant watered all over, it is done. Let go before the tap is
// on, it is a wrong move.
#include "engine/render/sprite_renderer.h"
#include "engine/scratch/scratch_layer.h"
#include "engine/scratch/scratch_progress.h"
#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/item_game.h"
#include "game/kit/item/level_link.h"
#include "game/kit/scratch/scratch_tool.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Level20_Water : public ItemGame {
 public:
  DESCRIBE(Level20_Water, ItemGame, Required(touch, scratchCard, eraseProgress, trfScrath),
           Optional(progressClean, render), Calls(OnProgress))

  static constexpr float kFillDelay = 1.0f;  // real seconds from start to the dry surface
  static constexpr float kHomeSeconds = 0.2f;
  static constexpr int kOrderHeld = 5, kOrderRest = 3;
  static constexpr int kWateredSound = 8;  // the sound manager's clip

  void OnProgress(float value) { progress = value; }

  Ref<TouchSpriteRenderer> touch;
  Ref<ScratchLayer> scratchCard;       // the plant's wet layer
  Ref<ScratchProgress> eraseProgress;  // its reporter
  Ref<Transform> trfScrath;            // the wet layer's object, hidden once watered
  float progressClean = 0.1f;          // fraction left dry at which the plant is watered
  float progress = 1.0f;               // the last fraction reported (all dry at start)
  Ref<SpriteRenderer> render;          // order 5 while held, 3 after
  Vec3 posBegin{0, 0, 0};              // world position at start; the parent sits at the origin

 protected:
  void Start() override {
    eraseProgress->onProgress.AddListener(this, [this](float f) { OnProgress(f); });
    posBegin = position();
    progress = 1.0f;
    AfterReal(kFillDelay, [this] {
      ScratchTool::Ready(*scratchCard, eraseProgress.get(), ScratchMode::Restore);
      eraseProgress->ResetProgress();
    });
    touch->eventOnMouseDown.Connect(this, [this] {
      if (render) render->SetSortingOrder(kOrderHeld);
      level_link::PlayPick(nullptr);
    });
    touch->eventOnMouseDrag.Connect(this, [this] { carry::Follow(transform(), carry::PointerWorld(*touch)); });
    touch->eventOnMouseUp.Connect(this, &Level20_Water::OnUp);
  }

 private:
  void OnUp() {
    if (render) render->SetSortingOrder(kOrderRest);
    Tween(transform()).LocalMove(posBegin, kHomeSeconds);
    if (!scratchCard->IsAction) {
      OnReduceLive();
      return;
    }
    if (progress > progressClean) return;
    touch->ActiveFalse();
    trfScrath->gameObject().SetActive(false);
    Done();
    level_link::PlayFx(kWateredSound);
  }
};

}  // namespace oj
