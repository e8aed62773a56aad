// A window of the windy room: when its own touch is used up (the window is shut), the room's
// count of open windows goes down by one.
#include "game/kit/phase/level_item_handler.h"
#include "game/levels/level022/level22_wind.h"

namespace oj {

class Level22_Window : public Level_ItemHandler {
 public:
  DESCRIBE(Level22_Window, Level_ItemHandler, Optional(wind))

  void OnCheckTouchDisable(TouchSpriteRenderer* consumed) override {
    if (consumed && consumed == touch.get() && wind) wind->CloseWindow();
  }

  Ref<Level22_Wind> wind;
};

}  // namespace oj
