// A clean cloth in the bedroom, carried to its own place. Held it shows its put-away look; put
// in its place it stays so and counts; dropped anywhere else it turns back (and goes home when
// told to) with its loose look.
#include <memory>

#include "engine/core/event.h"
#include "engine/render/sprite.h"
#include "game/kit/drag/idrag_drop_item.h"

namespace oj {

class Level52_Phase2_Cloth : public IDragDropItem {
 public:
  DESCRIBE(Level52_Phase2_Cloth, IDragDropItem, Required(sprOn, sprOff), Optional(IsChangeLayer, EventDone))

  void OnDown() override {
    IDragDropItem::OnDown();
    if (render) render->SetSprite(sprOn);
  }

  void OnUpTrue() override {
    SetOrder(LayerDrop);
    MoveToDrop();
    Consume();
    EventDone.Invoke();
    ApplyActivity();
    Done();
  }

  void OnUpFalse() override {
    if (!IsChangeLayer) SetOrder(0);
    RotateBack();
    if (IsMoveBegin) MoveHome();
    if (render) render->SetSprite(sprOff);
  }

  std::shared_ptr<Sprite> sprOn;   // while held, and once in its place
  std::shared_ptr<Sprite> sprOff;  // after a drop that missed
  bool IsChangeLayer = false;      // a miss keeps the sorting order it had
  Event<> EventDone;

 protected:
  void Start() override { StartAndSubscribe(); }
};

}  // namespace oj
