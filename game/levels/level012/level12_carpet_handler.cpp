// The carpet inside the house is clipped to the doorway by a mask. Picked up, it is drawn whole;
// put down, it is drawn outside masks, and the doorway's mask stays off.
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "game/kit/phase/level_item_handler.h"

namespace oj {

class Level12_CarpetHandler : public Level_ItemHandler {
 public:
  DESCRIBE(Level12_CarpetHandler, Level_ItemHandler, Required(itemSpriteRenderer, mask))

  Ref<SpriteRenderer> itemSpriteRenderer;  // the carpet's sprite
  Ref<SpriteMask> mask;                    // the doorway's mask

  // A consumed touch changes nothing here.
  void OnCheckTouchDisable(TouchSpriteRenderer* /*consumed*/) override {}

 protected:
  void Start() override {
    Level_ItemHandler::Start();
    if (!touch) return;
    downConnection_ = touch->eventOnMouseDown.Connect(this, &Level12_CarpetHandler::OnDown);
    upConnection_ = touch->eventOnMouseUp.Connect(this, &Level12_CarpetHandler::OnUp);
  }

  void OnDestroy() override {
    if (touch) {
      touch->eventOnMouseDown.Disconnect(downConnection_);
      touch->eventOnMouseUp.Disconnect(upConnection_);
    }
    Level_ItemHandler::OnDestroy();
  }

 private:
  void OnDown() {
    mask->SetEnabled(false);
    itemSpriteRenderer->SetMaskInteraction(SpriteMaskInteraction::None);
  }

  void OnUp() {
    mask->SetEnabled(false);
    itemSpriteRenderer->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
  }

  ConnectionId downConnection_ = 0;
  ConnectionId upConnection_ = 0;
};

}  // namespace oj
