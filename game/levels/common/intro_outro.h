#pragma once
// Base of the scripts that open and close a level with a scene of their own (the unpacking
// level's room and box, and their like). It is a counted item, so the level is won only once its
// outro has played.
#include "game/kit/item/item_game.h"

namespace oj {

class IntroOutro : public ItemGame {
 public:
  DESCRIBE(IntroOutro, ItemGame)
};

}  // namespace oj
