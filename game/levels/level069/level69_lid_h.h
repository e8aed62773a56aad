#pragma once
// The lid of level 69's gift box. It waits beside the box, tilted, until it is carried onto the
// box; there it stays and the ribbon may be tied. Dropped anywhere else it falls back to its
// waiting place and the ribbon may not be tied.
#include "game/kit/drag/drag_item_h.h"
#include "game/levels/level069/level69_ribbon_h.h"

namespace oj {

class Level69_Lid_H : public DragItem_H {
 public:
  DESCRIBE(Level69_Lid_H, DragItem_H, Required(level69_Ribbon_H), Calls(CallStart))

  static constexpr float kTilt = 40;  // degrees, while it waits

  Level69_Lid_H();

  // Takes the lid's present place as its waiting place (the box calls it when the lid is in).
  void CallStart();

  Ref<Level69_Ribbon_H> level69_Ribbon_H;

 protected:
  void Start() override;
  void OnPlaced(Transform& target, int index) override;
  void OnMissed() override;
};

}  // namespace oj
