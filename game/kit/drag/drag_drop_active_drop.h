#pragma once
// A drag item meant for a container that counts its arrivals (DropItemCount).
#include "engine/core/event.h"
#include "game/kit/drag/idrag_drop_item.h"
#include "game/kit/drop/drop_item_count.h"

namespace oj {

class DragDropActiveDrop : public IDragDropItem {
 public:
  DESCRIBE(DragDropActiveDrop, IDragDropItem, Optional(drop, ClickEvent))

  void OnUpTrue() override;
  void OnUpFalse() override { StandardReturn(); }

  Ref<DropItemCount> drop;  // the container told of the arrival
  Event<> ClickEvent;

 protected:
  void Start() override { StartAndSubscribe(); }
};

}  // namespace oj
