/*
 * Treats the list as a queue: the front entry is the next tap, and an empty list refuses every
 * item.
 */
#include "game/levels/level004/level4_phase3.h"

#include "game/levels/level004/touch_item_by_order_level4.h"

namespace oj {

bool Level4_Phase3::OnCheck(const TouchItemByOrderLevel4* item) const {
  return !order.empty() && order.front().get() == item;
}

void Level4_Phase3::OnNext() {
  if (!order.empty()) order.erase(order.begin());
}

}  // namespace oj
