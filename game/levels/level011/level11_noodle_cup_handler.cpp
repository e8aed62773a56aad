// The noodle cup: once its lid has been peeled (the lid's touch consumed) the torn lid shows and
// the next thing to put in becomes pressable.
#include "engine/physics/collider_2d.h"
#include "game/kit/phase/level_item_handler.h"
#include "game/shell/sound_manager.h"

namespace oj {

class Level11_NoodleCupHandler : public Level_ItemHandler {
 public:
  DESCRIBE(Level11_NoodleCupHandler, Level_ItemHandler, Required(coverTouch, transCover_2, nextItemCollider),
           Calls(PlaySfxTearLidOfNoodleCup))

  Ref<TouchSpriteRenderer> coverTouch;  // the lid
  Ref<Transform> transCover_2;          // the lid torn back
  Ref<Collider2D> nextItemCollider;     // off until the lid is off

  // Called by the lid's animation. The sound manager's by-name entry plays nothing.
  void PlaySfxTearLidOfNoodleCup() {
    if (SoundManager::Instance) SoundManager::Instance->PlaySound("LV_11_TEAR_PAPER_PACK");
  }

  void OnCheckTouchDisable(TouchSpriteRenderer* t) override {
    if (t != coverTouch.get()) return;
    coverTouch->gameObject().SetActive(false);
    transCover_2->gameObject().SetActive(true);
    nextItemCollider->SetEnabled(true);
  }

 protected:
  void Start() override {
    Level_ItemHandler::Start();
    coverTouch->gameObject().SetActive(true);
    transCover_2->gameObject().SetActive(false);
    nextItemCollider->SetEnabled(false);
  }
};

}  // namespace oj
