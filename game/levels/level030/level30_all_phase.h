#pragma once
// The manicure's order: which of the seven tools is next. The tools read and advance the step
// through the one instance; at the start the hand slides up into place.
#include "engine/core/behaviour.h"

namespace oj {

class Level30_AllPhase : public Behaviour {
 public:
  DESCRIBE(Level30_AllPhase, Behaviour, Required(trfHand))

  static constexpr float kRiseDelay = 1.0f;  // real seconds before the hand comes up
  static constexpr float kRiseY = 8.33f;     // the hand's local y once up
  static constexpr float kRiseSeconds = 1.5f;

  static inline Ref<Level30_AllPhase> Instance;

  // The step whose tool works now: wipe 0, clipper 1, file 2, buffer 3, hardener 4, polish 5,
  // top coat 6; 7 once the top coat is done.
  static int CurrentIndex() { return Instance ? Instance->Index : -1; }
  static void SetIndex(int index) {
    if (Instance) Instance->Index = index;
  }

  Ref<Transform> trfHand;
  int Index = 0;

 protected:
  void Awake() override { Instance = this; }
  void Start() override;
  void OnDestroy() override {
    if (Instance.get() == this) Instance.reset();
  }
};

}  // namespace oj
