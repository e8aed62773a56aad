// A drag item that must be dropped on several targets in turn, changing its sprite at each; it
// counts at the last.
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "game/kit/drag/idrag_drop_item.h"

namespace oj {

class DragDropMultiDrop : public IDragDropItem {
 public:
  DESCRIBE(DragDropMultiDrop, IDragDropItem, Optional(trfDrops, sizeDrops, localPositionDrops, sprOns, eventDrops),
           Calls(SetDrop))

  // The current target is the first entry of each list.
  void SetDrop() {
    if (!trfDrops.empty()) trfDrop = trfDrops.front();
    if (!sizeDrops.empty()) sizeDrop = sizeDrops.front();
    if (!localPositionDrops.empty()) localPositionDrop = Vec3(localPositionDrops.front(), 0);
    if (render && !sprOns.empty() && sprOns.front()) render->SetSprite(sprOns.front());
  }

  void OnUpTrue() override {
    SetOrder(LayerDrop);
    MoveToDrop();
    PopFront(trfDrops);
    PopFront(sizeDrops);
    PopFront(localPositionDrops);
    PopFront(sprOns);
    if (!trfDrops.empty()) {
      posBegin = Vec2(localPositionDrop);  // a later failed drop returns to the point just reached
      SetDrop();
    } else {
      Consume();
      Done();
      ApplyActivity();
    }
    if (!eventDrops.empty()) {
      Event<> next = eventDrops.front();
      eventDrops.erase(eventDrops.begin());
      next.Invoke();
    }
  }
  void OnUpFalse() override { StandardReturn(); }

  std::vector<Ref<Transform>> trfDrops;
  std::vector<Vec2> sizeDrops;           // taken as they are (not raised to 1)
  std::vector<Vec2> localPositionDrops;  // in the touch's parent space
  std::vector<std::shared_ptr<Sprite>> sprOns;
  std::vector<Event<>> eventDrops;  // one per successful drop, in order

 protected:
  void Start() override {
    StartAndSubscribe();
    SetDrop();
  }

 private:
  template <class T>
  static void PopFront(std::vector<T>& v) {
    if (!v.empty()) v.erase(v.begin());
  }
};

}  // namespace oj
