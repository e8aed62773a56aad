/*
 * Connects the press to the derived item's OnTouch, which asks TakeTurn before it adds anything
 * and calls Finish once nothing is left to add.
 */
#include "game/levels/level004/touch_item_by_order_level4.h"

#include "game/kit/effects/emoji_control.h"
#include "game/levels/level004/level4_phase3.h"

namespace oj {

void TouchItemByOrderLevel4::Start() {
  touch->eventOnMouseDown.Connect(this, [this] { OnTouch(); });
}

bool TouchItemByOrderLevel4::TakeTurn() {
  if (!level4_Phase3->OnCheck(this)) {
    if (EmojiControl::Instance) EmojiControl::Instance->OnAngry();
    return false;
  }
  // Drops one entry, not every entry of this item.
  level4_Phase3->OnNext();
  return true;
}

void TouchItemByOrderLevel4::Finish() {
  touch->ActiveFalse();
  Done();
}

}  // namespace oj
