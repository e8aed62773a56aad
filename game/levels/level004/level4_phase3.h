#pragma once
// The order in which the chopping level's dishes are dressed: a list of tap items, one entry per
// tap, so an item that takes three taps stands in it three times.
#include <vector>

#include "engine/core/behaviour.h"

namespace oj {

// Defined in touch_item_by_order_level4.h, which files including this one include as well.
class TouchItemByOrderLevel4;

class Level4_Phase3 : public Behaviour {
 public:
  DESCRIBE(Level4_Phase3, Behaviour, Required(order), Calls(OnNext))

  // Whether `item` is the next to be tapped.
  bool OnCheck(const TouchItemByOrderLevel4* item) const;
  // One tap taken: the order moves on.
  void OnNext();

  std::vector<Ref<TouchItemByOrderLevel4>> order;
};

}  // namespace oj
