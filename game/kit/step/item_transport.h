#pragma once
// The loose items a carrier picks up, and the delivered looks that appear where it tips them.
#include "engine/core/behaviour.h"

namespace oj {

class ItemTransport : public Behaviour {
 public:
  DESCRIBE(ItemTransport, Behaviour)
  bool isDone = false;  // taken
};

class ItemTransport_Done : public Behaviour {
 public:
  DESCRIBE(ItemTransport_Done, Behaviour)
  bool isDone = false;  // delivered
};

}  // namespace oj
