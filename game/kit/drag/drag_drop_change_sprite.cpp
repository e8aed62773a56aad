// A drag item that changes another sprite once placed and swaps what is shown and hidden.
#include <memory>

#include "engine/core/event.h"
#include "game/kit/drag/idrag_drop_item.h"

namespace oj {

class DragDropChangeSprite : public IDragDropItem {
 public:
  DESCRIBE(DragDropChangeSprite, IDragDropItem, Optional(sprOn, sprRender, trfActive, trfHide, Events))

  void OnUpTrue() override {
    SetOrder(LayerDrop);
    MoveToDrop();
    Consume();
    ApplyActivity();
    if (sprRender) sprRender->SetSprite(sprOn);
    Show(trfActive, true);
    Show(trfHide, false);
    Events.Invoke();
    Done();
  }
  void OnUpFalse() override { StandardReturn(); }

  std::shared_ptr<Sprite> sprOn;  // what sprRender shows once placed
  Ref<SpriteRenderer> sprRender;
  Ref<Transform> trfActive;
  Ref<Transform> trfHide;
  Event<> Events;

 protected:
  void Start() override { StartAndSubscribe(); }
};

}  // namespace oj
