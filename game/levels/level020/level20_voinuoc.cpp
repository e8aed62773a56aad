// The garden tap. Pressed once the scissors have cut every sprig, it turns on: the handle flips
// over, the hose's water runs and the plant's surface takes the spray from then on. Pressed any
// earlier it is a wrong move.
#include "engine/scratch/scratch_layer.h"
#include "game/kit/item/item_game.h"
#include "game/kit/touch/touch_sprite_renderer.h"
#include "game/levels/level020/level20_scissors.h"

namespace oj {

class Level20_Voinuoc : public ItemGame {
 public:
  DESCRIBE(Level20_Voinuoc, ItemGame, Required(touch, touchScissors, trfWater, scratchCard))

  static constexpr Vec3 kOnPosition{0.11f, 1.837f, 0.0f};  // local, where the flipped handle sits

  Ref<TouchSpriteRenderer> touch;
  Ref<TouchSpriteRenderer> touchScissors;  // the scissors' touch source
  Ref<Transform> trfWater;                 // the running water
  Ref<ScratchLayer> scratchCard;           // the plant's surface

 protected:
  void Start() override { touch->eventOnMouseDown.Connect(this, &Level20_Voinuoc::OnDown); }

 private:
  // The scissors switch their touch off for every cut, so an off touch alone does not mean that
  // they are finished: sprigs may still be waiting.
  bool ScissorsFinished() const {
    if (touchScissors->enabled()) return false;
    auto* scissors = touchScissors->gameObject().GetComponent<Level20_Scissors>();
    return !scissors || scissors->AllCut();
  }
  void OnDown() {
    if (!ScissorsFinished()) {
      OnReduceLive();
      return;
    }
    transform().SetLocalScale({-1, 1, 1});
    SetLocalPosition(kOnPosition);
    touch->ActiveFalse();
    scratchCard->IsAction = true;
    trfWater->gameObject().SetActive(true);
    Done();
  }
};

}  // namespace oj
