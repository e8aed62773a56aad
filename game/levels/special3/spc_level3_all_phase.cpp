// The bakery's own controller: the counter stays dark until its plug is pushed into the wall
// socket, and only then do the first panel's switches answer. The rest of the level is made of
// kit items.
#include <vector>

#include "engine/tween/tween.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class SPCLevel3_AllPhase : public Behaviour {
 public:
  DESCRIBE(SPCLevel3_AllPhase, Behaviour, Required(trfPlug), Optional(touchPhase1), Calls(TouchPlug))

  static inline Ref<SPCLevel3_AllPhase> Instance;

  static constexpr float kPluggedY = 4.62f;  // local y of the plug in the socket
  static constexpr float kPlugSeconds = 0.2f;

  // The plug goes into the socket and the first panel's touches switch on, in list order.
  // Called again, it switches the same touches on again and the plug stays in.
  void TouchPlug() {
    Tween(*trfPlug).LocalMoveY(kPluggedY, kPlugSeconds);
    for (auto& touch : touchPhase1)
      if (touch) touch->ActiveTrue();
  }

  Ref<Transform> trfPlug;                             // the plug on its cord
  std::vector<Ref<TouchSpriteRenderer>> touchPhase1;  // the first panel's touches, off until the plug is in

 protected:
  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};

// Marks the objects of the bakery's first panel in the scene; it has no behaviour of its own.
class SPCLevel3_DragDropPhase1_1 : public Behaviour {
 public:
  DESCRIBE(SPCLevel3_DragDropPhase1_1, Behaviour)
};

}  // namespace oj
