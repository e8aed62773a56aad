// The machine's lever in the popping half: its tap item comes alive once its requirement is used
// up, and pulling it starts the popping.
#include "game/kit/item/item_game.h"
#include "game/kit/phase/level_item_handler.h"
#include "game/levels/level027/level27_phase2_switch.h"

namespace oj {

class Level27_Phase_2_CanGat : public Level_ItemHandler {
 public:
  DESCRIBE(Level27_Phase_2_CanGat, Level_ItemHandler, Required(phase2_switch, touchItem2, touchRequirement),
           Calls(OnStartCorn))

  static constexpr float kDelay = 0.4f;  // game seconds from the pull to the start

  void OnCheckTouchDisable(TouchSpriteRenderer* disabled) override {
    if (disabled && disabled == touchRequirement.get()) touchItem2->SetEnabled(true);
  }
  void OnStartCorn() {
    After(kDelay, [this] { phase2_switch->StartCorn(); });
  }

  Ref<Level27_Phase2_Switch> phase2_switch;
  Ref<ItemGame> touchItem2;  // the lever's tap item, off in the scene
  Ref<TouchSpriteRenderer> touchRequirement;
};

}  // namespace oj
