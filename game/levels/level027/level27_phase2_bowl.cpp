// The bowl of kernels in the popping half: it tips over the machine and pours its kernels in one
// by one, then slides away empty.
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/levels/level027/kernel_flight.h"
#include "game/shell/module.h"

namespace oj {

class Level27_Phase2_Bowl : public Behaviour {
 public:
  DESCRIBE(Level27_Phase2_Bowl, Behaviour, Required(sprCoinInBowl, transSpawn),
           Optional(animBowl, corn_1, corn_2, transCornKernels, rangeX, rangeY, moveDuration, loopCount, spawnInterval),
           Calls(StartAnimBowl, OnDropCornEnd))

  static constexpr Vec3 kTipPosition{4.56f, 7.29f, 0};  // local, over the machine
  static constexpr float kTipTurn = 40.77f;             // degrees
  static constexpr float kTipSeconds = 0.15f;
  static constexpr float kAwaySeconds = 0.2f;
  static constexpr float kAwayX = 10;  // units the empty bowl slides right

  void StartAnimBowl() {
    Tween(transform()).LocalMove(kTipPosition, kTipSeconds);
    Tween(transform()).LocalRotate({0, 0, kTipTurn}, kTipSeconds);
    AfterReal(kTipSeconds, [this] { Run(Pour()); });
  }
  void OnDropCornEnd() { Run(Pour()); }

  Ref<Animator> animBowl;                        // the bowl's animator, if it has one
  Ref<SpriteRenderer> sprCoinInBowl;             // shown when the bowl is empty
  Ref<GameObject> corn_1, corn_2;                // the kernels seen in the bowl
  std::vector<Ref<Transform>> transCornKernels;  // templates
  Ref<Transform> transSpawn;                     // the bowl's mouth
  Vec2 rangeX{0, 0}, rangeY{0, 0};               // world x and y ranges of the landings
  float moveDuration = 0;
  int loopCount = 0;
  float spawnInterval = 0;  // game seconds

 protected:
  void OnDisable() override { StopAllRoutines(); }

 private:
  Routine Pour() {
    for (int i = 0; i < loopCount; ++i) {
      Drop();
      if (i == loopCount / 2) {
        if (corn_1) corn_1->SetActive(false);
      } else if (i == loopCount - 1) {
        if (corn_2) corn_2->SetActive(false);
      }
      co_await Seconds(spawnInterval);
    }
    Tween(*sprCoinInBowl).Fade(1, kAwaySeconds);
    Tween(transform()).LocalMoveX(localPosition().x + kAwayX, kAwaySeconds);
  }

  void Drop() {
    GameObject* kernel = kernel_flight::SpawnCopy(*this, transCornKernels, transSpawn->position());
    if (!kernel) return;
    kernel->SetActive(true);
    Vec3 end{Module::EasyRandom(rangeX.x, rangeX.y), Module::EasyRandom(rangeY.x, rangeY.y), 0};
    Run(kernel_flight::Fly(*this, kernel->transform(), end, moveDuration, 0, nullptr));
  }
};

}  // namespace oj
