// A requirement item drawn by several sprites (a plate with its food): they all change order
// together, and once placed the target shows its finished sprite.
#include <memory>
#include <vector>

#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/drag/drag_drop_requirment.h"

namespace oj {

class DragDropRequirementMultiObject : public DragDropRequirment {
 public:
  DESCRIBE(DragDropRequirementMultiObject, DragDropRequirment,
           Optional(hideSpriteAfterDone, listSprites, spriteTargetDone))

  static constexpr float kGrowSeconds = 0.1f;

  void OnDown() override {
    Tween(touch->myTransform()).Scale(carry::kLiftScale, kGrowSeconds);
    Tween(touch->myTransform()).Rotate({0, 0, 0}, kLiftSeconds);
    SetOrders(LayerDrag);
  }
  void OnUpTrue() override {
    if (!RequirementMet()) {
      OnUpFalse();  // no penalty
      return;
    }
    SetOrders(LayerDrop);
    MoveToDrop();
    Consume();
    Done();
    ApplyActivity();
    if (transDropSprite && spriteTargetDone) transDropSprite->SetSprite(spriteTargetDone);
    if (hideSpriteAfterDone)
      for (auto& r : listSprites)
        if (r) r->SetEnabled(false);
  }
  void OnUpFalse() override {
    SetOrders(0);
    RotateBack();
  }

  bool hideSpriteAfterDone = false;              // the sprites are switched off once placed
  std::vector<Ref<SpriteRenderer>> listSprites;  // the item's sprites
  std::shared_ptr<Sprite> spriteTargetDone;      // the target's sprite once the item is placed
  Ref<SpriteRenderer> transDropSprite;           // the target's renderer, taken at start

 protected:
  void Start() override {
    DragDropRequirment::Start();
    if (trfDrop) transDropSprite = trfDrop->gameObject().GetComponent<SpriteRenderer>();
  }

 private:
  void SetOrders(int order) {
    for (auto& r : listSprites)
      if (r) r->SetSortingOrder(order);
  }
};

}  // namespace oj
