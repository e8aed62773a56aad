#pragma once
// A panel that slides in (to its parent's origin) or out (to x -20) when a step finishes.
#include "engine/core/behaviour.h"

namespace oj {

class ItemMove_Jorv : public Behaviour {
 public:
  DESCRIBE(ItemMove_Jorv, Behaviour, Optional(timeDelay), Calls(OnActive, OffActive))

  static constexpr float kSlideSeconds = 0.2f;
  static constexpr float kOutX = -20.0f;  // local x of a panel slid out

  void OnActive();
  void OffActive();

  float timeDelay = 0.5f;  // game seconds before the slide
};

}  // namespace oj
