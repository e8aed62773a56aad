#pragma once
// The bag of level 79: a second after the start it slides in, and each tap on it hands out the
// next piece: the piece comes out at the bag's opening and flies to its rest pose. The tap that
// hands out the last piece sends the bag away. A tap stops whatever slide is under way where the
// bag stands, and there it stays. It takes taps even while play is frozen or a dialog is open.
#include "game/levels/common/hand_out_bag.h"

namespace oj {

class Level79_Bag_H : public HandOutBag {
 public:
  DESCRIBE(Level79_Bag_H, HandOutBag, Required(trfObjects))

  Ref<Transform> trfObjects;  // where handed-out pieces are placed

 protected:
  // Out at the bag's opening, then to the piece's rest pose.
  void HandOut(Transform& piece) override;
};

}  // namespace oj
