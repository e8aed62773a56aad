#pragma once
// What a level counts: every item that must report itself done before the level is won. The
// kit's ItemGame derives from it; the level controller lists them in `itemGames`.
#include "engine/core/behaviour.h"

namespace oj {

class CountedItem : public Behaviour {
 public:
  DESCRIBE(CountedItem, Behaviour)
};

}  // namespace oj
