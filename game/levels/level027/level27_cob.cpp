// The bare cob's shower: the kernels come off in a burst and rain into the two bowls, which fill
// one after the other; the second one full ends the phase. Every step is an animation event.
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/kit/item/level_link.h"
#include "game/kit/phase/level_item_handler.h"
#include "game/levels/level027/kernel_flight.h"
#include "game/shell/module.h"

namespace oj {

class Level27_Cob : public Level_ItemHandler {
 public:
  DESCRIBE(Level27_Cob, Level_ItemHandler,
           Required(touchDone, sprCornInBowl_1, sprCornInBowl_2, animSeparate, transCornKernels, transSpawn),
           Optional(rangeX, rangeY, parabolHeight, moveDuration, loopCount, spawnInterval),
           Calls(OnSeparatecorn, EnableCorn1, EnableCorn2))

  static constexpr float kFillSeconds = 0.2f;

  void OnSeparatecorn() {
    animSeparate->SetEnabled(true);
    Run(Shower());
  }
  void EnableCorn1() { Tween(*sprCornInBowl_1).Fade(1, kFillSeconds); }
  void EnableCorn2() {
    Tween(*sprCornInBowl_2).Fade(1, kFillSeconds).OnComplete([this] { touchDone->ActiveFalse(); });
  }

  Ref<TouchSpriteRenderer> touchDone;  // its disabling ends the phase
  Ref<SpriteRenderer> sprCornInBowl_1, sprCornInBowl_2;
  Ref<Animator> animSeparate;
  std::vector<Ref<Transform>> transCornKernels;  // templates
  Ref<Transform> transSpawn;
  Vec2 rangeX{0, 0}, rangeY{0, 0};  // world x and y ranges (minimum, maximum) of the landings
  float parabolHeight = 0;          // units the flight rises in its middle
  float moveDuration = 0;           // seconds of a flight
  int loopCount = 0;                // kernels in the shower
  float spawnInterval = 0;          // game seconds between two kernels

 private:
  Routine Shower() {
    for (int i = 0; i < loopCount; ++i) {
      Throw();
      co_await Seconds(spawnInterval);
    }
  }

  void Throw() {
    GameObject* kernel = kernel_flight::SpawnCopy(*this, transCornKernels, transSpawn->position());
    if (!kernel) return;
    kernel->SetActive(true);
    Vec3 end{Module::EasyRandom(rangeX.x, rangeX.y), Module::EasyRandom(rangeY.x, rangeY.y), 0};
    Run(kernel_flight::Fly(*this, kernel->transform(), end, moveDuration, parabolHeight,
                           [] { level_link::PlayPut(nullptr); }));
  }
};

}  // namespace oj
