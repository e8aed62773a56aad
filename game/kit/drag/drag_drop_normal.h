#pragma once
// The typical drag item: placed on its target it settles there and counts; otherwise it turns
// back (and goes home when IsMoveBegin is set).
#include "engine/core/event.h"
#include "game/kit/drag/idrag_drop_item.h"

namespace oj {

class DragDropNormal : public IDragDropItem {
 public:
  DESCRIBE(DragDropNormal, IDragDropItem, Optional(IsChangeLayer, LayerFasle, EventDone, EventFail))

  void OnUpTrue() override;
  void OnUpFalse() override;

  bool IsChangeLayer = false;  // a failed drop ends at LayerFasle instead of order 0
  int LayerFasle = 0;          // sorting order after a failed drop
  Event<> EventDone;
  Event<> EventFail;

 protected:
  void Start() override { StartAndSubscribe(); }
};

}  // namespace oj
