#pragma once
// Marks the popup object of the SDK test scene that ShowTestPopupButton shows and hides.
#include "engine/core/behaviour.h"

namespace oj {

class TestPopup : public Behaviour {
 public:
  DESCRIBE(TestPopup, Behaviour)
};

}  // namespace oj
