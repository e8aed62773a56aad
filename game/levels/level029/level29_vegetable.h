#pragma once
// A vegetable of the garden level, carried to its bed. It is the kit's drag item with a shadow
// that stays on the ground while the piece is held, and a done event that tells the bed's
// counter; a piece that misses may keep the order it was held at.
#include "engine/core/event.h"
#include "game/kit/drag/idrag_drop_item.h"

namespace oj {

class Level29_Vegetable : public IDragDropItem {
 public:
  DESCRIBE(Level29_Vegetable, IDragDropItem, Optional(trfShadow, IsChangeLayer, EventDone))

  void OnDown() override;
  void OnUp() override;
  void OnUpTrue() override;
  void OnUpFalse() override;

  Ref<Transform> trfShadow;    // the piece's shadow on the ground; hidden while it is held
  bool IsChangeLayer = false;  // a missed piece keeps the order it was held at
  Event<> EventDone;           // the bed's counter

 protected:
  void Start() override { StartAndSubscribe(); }
};

}  // namespace oj
