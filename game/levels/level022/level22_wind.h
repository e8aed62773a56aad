#pragma once
// A count of the windows still open, lowered as each one is shut. Nothing in the level reads it.
#include "engine/core/behaviour.h"

namespace oj {

class Level22_Wind : public Behaviour {
 public:
  DESCRIBE(Level22_Wind, Behaviour, Optional(windowCount), Calls(CloseWindow))

  void CloseWindow() { --WindowClosedCount; }

  int windowCount = 0;        // the windows of the room
  int WindowClosedCount = 0;  // windows still open

 protected:
  void Start() override { WindowClosedCount = windowCount; }
};

}  // namespace oj
