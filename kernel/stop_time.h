#pragma once
// A scene component that stops game time while it is shown.
#include "engine/core/behaviour.h"

namespace oj {

// Freezes game time while enabled and gives back the scale it found.
class StopTime : public Behaviour {
 public:
  DESCRIBE(StopTime, Behaviour)

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float _last = 1;
};

}  // namespace oj
