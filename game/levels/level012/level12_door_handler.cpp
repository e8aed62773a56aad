// The door of the animals' house: once its touch is used up, the closed door gives way to the
// open one, and the rolled carpet shows inside the doorway.
#include "engine/render/sprite_renderer.h"
#include "game/kit/phase/level_item_handler.h"

namespace oj {

class Level12_DoorHandler : public Level_ItemHandler {
 public:
  DESCRIBE(Level12_DoorHandler, Level_ItemHandler, Required(sprDoorClose, transDoorOpen, transCarpetInHouse))

  Ref<SpriteRenderer> sprDoorClose;   // the closed door
  Ref<Transform> transDoorOpen;       // the door swung open
  Ref<Transform> transCarpetInHouse;  // the carpet inside the house, hidden until the door opens

  void OnCheckTouchDisable(TouchSpriteRenderer* consumed) override {
    if (!touch || consumed != touch.get()) return;
    sprDoorClose->SetEnabled(false);
    transDoorOpen->gameObject().SetActive(true);
    transCarpetInHouse->gameObject().SetActive(true);
  }

 protected:
  void Start() override {
    Level_ItemHandler::Start();
    transCarpetInHouse->gameObject().SetActive(false);
  }
};

}  // namespace oj
