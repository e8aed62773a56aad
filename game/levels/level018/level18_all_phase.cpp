// The bathroom sink in phases: the counter is cleared first, then the basin is cleaned in two
// parts. The scene calls EndPhase1 when the counter is clear, and EndPhase2 whenever a task of
// the basin's first part finishes; the first part gives way to the second only when the dirt is
// gone and every listed touch has been used up.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/tween/tween.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Level18_AllPhase : public Behaviour {
 public:
  DESCRIBE(Level18_AllPhase, Behaviour, Required(trfPhase1, trfPhase2, trfPhase2_1, trfPhase2_2, trfDirty),
           Optional(touchs), Calls(EndPhase1, EndPhase2))

  static constexpr float kPhase1X = -2.2f;  // world x the counter slides to before it goes
  static constexpr float kPhase1Seconds = 0.35f;
  static constexpr float kPhase2_1X = -15.0f;  // world x the first part leaves to
  static constexpr float kPhase2_2X = 0.0f;    // world x the second part comes to
  static constexpr float kPhase2Seconds = 1.0f;

  void EndPhase1() {
    Tween(*trfPhase1).MoveX(kPhase1X, kPhase1Seconds).OnComplete([this] {
      trfPhase2->gameObject().SetActive(true);
      trfPhase1->gameObject().SetActive(false);
      KillTweens(*trfPhase1);
    });
  }

  void EndPhase2() {
    if (trfDirty->gameObject().activeSelf()) return;
    for (auto& t : touchs)
      if (t && t->enabled()) return;
    Tween(*trfPhase2_1).MoveX(kPhase2_1X, kPhase2Seconds).Ease(Ease::InOutBack);
    Tween(*trfPhase2_2).MoveX(kPhase2_2X, kPhase2Seconds).Ease(Ease::InOutBack);
  }

  Ref<Transform> trfPhase1;                      // the counter to clear
  Ref<Transform> trfPhase2;                      // the basin, shown once the counter is clear
  Ref<Transform> trfPhase2_1;                    // the basin's first part, leaving when done
  Ref<Transform> trfPhase2_2;                    // its second part, coming in
  std::vector<Ref<TouchSpriteRenderer>> touchs;  // all used up before the first part is done
  Ref<Transform> trfDirty;                       // hidden once the dirt is cleaned away
};

}  // namespace oj
