// Moves, rotations, scales and a two-hop jump that a scene starts through its events; each
// ends in the done step (sound, objects shown and hidden, the scene's calls). Their length
// field is `duration`: `time` is the behaviour's clock.
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/tween/tween.h"
#include "game/kit/effects/done_step.h"

namespace oj {

class ItemRotate : public Behaviour {
 public:
  DESCRIBE(ItemRotate, Behaviour, Optional(euler, duration, timeDelay, EventDones, ObjActives, ObjHides),
           Calls(OnRotate))

  void OnRotate() {
    Tween(transform()).LocalRotate(euler, duration).Delay(timeDelay).OnComplete([this] {
      effects::DoneStep(nullptr, ObjActives, ObjHides, EventDones);
    });
  }

  Vec3 euler{0, 0, 0};  // degrees
  float duration = 0.35f;
  float timeDelay = 0.35f;
  Event<> EventDones;
  std::vector<Ref<GameObject>> ObjActives, ObjHides;
};

class Item_Move_2 : public Behaviour {
 public:
  DESCRIBE(Item_Move_2, Behaviour,
           Optional(point, duration, timeDelay, EventDones, ObjActives, ObjHides, loopCount, soundStart, soundDone),
           Calls(OnMove, OnMoveLoop, OnMoveLoopCount))

  void OnMove() {
    StartSound();
    Tween(transform()).LocalMove(point, duration).Delay(timeDelay).OnComplete([this] { Finish(); });
  }
  // Back and forth for ever; never finishes.
  void OnMoveLoop() {
    StartSound();
    Tween(transform()).LocalMove(point, duration).Delay(timeDelay).Ease(Ease::InOutQuad).Loops(-1, LoopType::Yoyo);
  }
  // `loopCount` legs, alternating (the field is used up), then a last one home.
  void OnMoveLoopCount() {
    StartSound();
    Run(MoveLoopCount());
  }

  Vec3 point{0, 0, 0};  // local
  float duration = 0.35f;
  float timeDelay = 0.35f;
  Event<> EventDones;
  std::vector<Ref<GameObject>> ObjActives, ObjHides;
  int loopCount = 0;
  std::shared_ptr<AudioClip> soundStart;
  std::shared_ptr<AudioClip> soundDone;

 protected:
  void OnDisable() override { KillTweens(transform()); }

 private:
  void StartSound() {
    if (soundStart) After(timeDelay, [this] { level_link::PlayClip(soundStart); });
  }
  void Finish() { effects::DoneStep(soundDone, ObjActives, ObjHides, EventDones); }
  Routine MoveLoopCount() {
    const Vec3 home = localPosition();
    while (loopCount >= 1) {
      Tween(transform()).LocalMove(loopCount % 2 == 1 ? home : point, duration).Delay(timeDelay).Ease(Ease::Linear);
      --loopCount;
      co_await Seconds(duration + timeDelay);
    }
    Tween(transform()).LocalMove(home, duration).Delay(timeDelay).Ease(Ease::Linear).OnComplete([this] { Finish(); });
  }
};

class Item_Scale_2 : public Behaviour {
 public:
  DESCRIBE(Item_Scale_2, Behaviour,
           Optional(scale, duration, timeDelay, EventDones, ObjActives, ObjHides, loopCount, soundStart, soundDone),
           Calls(OnScale))

  void OnScale() {
    if (soundStart) After(timeDelay, [this] { level_link::PlayClip(soundStart); });
    Tween(transform()).Scale(scale, duration).Delay(timeDelay).OnComplete([this] {
      effects::DoneStep(soundDone, ObjActives, ObjHides, EventDones);
    });
  }

  Vec3 scale{1, 1, 1};
  float duration = 0.35f;
  float timeDelay = 0.35f;
  Event<> EventDones;
  std::vector<Ref<GameObject>> ObjActives, ObjHides;
  int loopCount = 0;  // nothing reads it
  std::shared_ptr<AudioClip> soundStart;
  std::shared_ptr<AudioClip> soundDone;
};

// A two-hop jump into a container on the plane z = -5: up, over to point1, then shrinking
// into point2.
class item_Jump : public Behaviour {
 public:
  DESCRIBE(item_Jump, Behaviour, Required(point1, point2),
           Optional(point, duration, timeDelay, EventDones, ObjActives, ObjHides, _clipDone), Calls(OnJump))

  static constexpr float kPlaneZ = -5;
  static constexpr float kRise = 1.5f;  // units up before the hops
  static constexpr float kRiseSeconds = 0.2f;
  static constexpr float kHopHeight = 2;
  static constexpr float kShrink = 0.5f;

  void OnJump() { Run(Jump()); }

  Vec3 point{0, 0, 0};  // nothing reads it
  float duration = 0.35f;
  float timeDelay = 0.35f;
  Ref<Transform> point1;
  Ref<Transform> point2;
  Event<> EventDones;
  std::vector<Ref<GameObject>> ObjActives, ObjHides;
  std::shared_ptr<AudioClip> _clipDone;

 private:
  Routine Jump() {
    Vec3 p = position();
    SetPosition({p.x, p.y, kPlaneZ});
    co_await Tween(transform()).MoveY(p.y + kRise, kRiseSeconds);
    level_link::PlayClip(_clipDone);
    Vec3 a = point1->position();
    co_await Tween(transform()).Jump({a.x, a.y, kPlaneZ}, kHopHeight, 1, duration).Delay(timeDelay);
    Vec3 b = point2->position();
    Tween(transform()).Scale(kShrink, duration);
    co_await Tween(transform()).Jump({b.x, b.y, kPlaneZ}, kHopHeight, 1, duration);
    effects::DoneStep(nullptr, ObjActives, ObjHides, EventDones);
  }
};

}  // namespace oj
