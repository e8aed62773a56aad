#pragma once
// A counted item of a level scene. The level is won when every item its controller lists has
// reported itself done; an item that is not listed may still report, which then counts nothing.
// Level code also signals wrong moves and asks for praise through here.
#include "game/shell/counted_item.h"

namespace oj {

class ItemGame : public CountedItem {
 public:
  DESCRIBE(ItemGame, CountedItem, Calls(Done, OnReduceLive, OnLove))

  // Reports this item done to the level in play, then asks for a medium vibration (whether or
  // not the report counted).
  void Done();
  // A wrong move: the angry face and the hint nudge, only in levels that give that feedback.
  void OnReduceLive();
  // The happy face of the scene's reaction character, when the scene has one.
  void OnLove();
};

}  // namespace oj
