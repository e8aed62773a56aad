// The pizza oven. It waits above the kitchen until the last topping is on the pizza, then comes
// down; its baking animation plays the oven's sounds through the calls below.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/tween/tween.h"
#include "game/kit/item/level_link.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Level21_Phase2_Griller : public Behaviour {
 public:
  DESCRIBE(Level21_Phase2_Griller, Behaviour, Required(touchs, trfGriller),
           Optional(clipPizzaBake, clipSteam, clipTing, clipClose, clipOpen),
           Calls(CallStart, PlayPizzaBake, PlaySteam, PlayTing, PlayClose, PlayOpen))

  static constexpr float kWaitSeconds = 2.5f;        // real seconds after the last topping
  static constexpr Vec3 kDownPosition{0, 7.88f, 0};  // local, the oven hanging in view
  static constexpr float kLowerY = -4.4f;            // local y of the oven's box once lowered
  static constexpr float kMoveSeconds = 0.5f;

  // A topping is on the pizza; with the last one the oven comes down.
  void CallStart(Ref<TouchSpriteRenderer> touch) {
    auto it = std::find_if(touchs.begin(), touchs.end(),
                           [&](const Ref<TouchSpriteRenderer>& t) { return t.get() == touch.get(); });
    if (it == touchs.end()) return;
    touchs.erase(it);
    if (!touchs.empty()) return;
    AfterReal(kWaitSeconds, [this] {
      Tween(transform()).LocalMove(kDownPosition, kMoveSeconds).OnComplete([this] {
        Tween(*trfGriller).LocalMoveY(kLowerY, kMoveSeconds);
      });
    });
  }

  void PlayPizzaBake() { level_link::PlayClip(clipPizzaBake); }
  void PlaySteam() { level_link::PlayClip(clipSteam); }
  void PlayTing() { level_link::PlayClip(clipTing); }
  void PlayClose() { level_link::PlayClip(clipClose); }
  void PlayOpen() { level_link::PlayClip(clipOpen); }

  std::vector<Ref<TouchSpriteRenderer>> touchs;  // the toppings still to be placed
  Ref<Transform> trfGriller;                     // the oven's box, lowered last
  std::shared_ptr<AudioClip> clipPizzaBake, clipSteam, clipTing, clipClose, clipOpen;
};

}  // namespace oj
