// A drag item that is only carried: its release does nothing at all, not even scaling back, and
// it never counts. Painting tools that other components watch use it.
#include "game/kit/drag/idrag_drop_item.h"

namespace oj {

class DragDropPainter : public IDragDropItem {
 public:
  DESCRIBE(DragDropPainter, IDragDropItem)

  void OnUp() override {}
  void OnUpTrue() override {}
  void OnUpFalse() override {}

 protected:
  void Start() override { StartAndSubscribe(false); }
};

}  // namespace oj
