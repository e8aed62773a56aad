#pragma once
// A drag item that is placed without counting; it counts once its partner (a requirement item
// that needs it placed) has called OnDone often enough.
#include <memory>

#include "game/kit/drag/idrag_drop_item.h"

namespace oj {

class DragDropNonDone : public IDragDropItem {
 public:
  DESCRIBE(DragDropNonDone, IDragDropItem, Optional(trfOnDone, trfOnHide, sprOnDone, CountDone), Calls(OnDone))

  void OnUpTrue() override;
  void OnUpFalse() override;
  // One partner done: CountDone goes down by one, and at 0 or less the item counts, shows
  // trfOnDone, hides trfOnHide and shows sprOnDone. Each further call repeats that.
  void OnDone();

  Ref<Transform> trfOnDone;
  Ref<Transform> trfOnHide;
  std::shared_ptr<Sprite> sprOnDone;
  int CountDone = 0;  // partners still to come

 protected:
  void Start() override { StartAndSubscribe(false); }
};

}  // namespace oj
