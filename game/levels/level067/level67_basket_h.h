#pragma once
// The basket's place in the tidying level, where the things dragged onto it drop in. It stays
// closed (they go back where they came from) until the carried basket has been set down there.
#include "engine/core/behaviour.h"

namespace oj {

class Level67_Basket_H : public Behaviour {
 public:
  DESCRIBE(Level67_Basket_H, Behaviour, Optional(canDrop))

  bool canDrop = false;  // things may drop into the basket
};

}  // namespace oj
