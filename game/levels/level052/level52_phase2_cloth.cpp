// A clean cloth in the bedroom, carried to its own place. Held it shows its put-away look; put
// in its place it stays so and counts (the typical drag item's placing); dropped anywhere else
// it turns back (and goes home when told to) with its loose look, keeping its order when told to.
#include <memory>

#include "engine/render/sprite.h"
#include "game/kit/drag/drag_drop_normal.h"

namespace oj {

class Level52_Phase2_Cloth : public DragDropNormal {
 public:
  DESCRIBE(Level52_Phase2_Cloth, DragDropNormal, Required(sprOn, sprOff))

  void OnDown() override {
    DragDropNormal::OnDown();
    if (render) render->SetSprite(sprOn);
  }

  // A miss keeps the sorting order it had when IsChangeLayer is set, else takes order 0.
  void OnUpFalse() override {
    if (!IsChangeLayer) SetOrder(0);
    RotateBack();
    if (IsMoveBegin) MoveHome();
    if (render) render->SetSprite(sprOff);
  }

  std::shared_ptr<Sprite> sprOn;   // while held, and once in its place
  std::shared_ptr<Sprite> sprOff;  // after a drop that missed
};

}  // namespace oj
