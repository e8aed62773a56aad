// A kernel hopping about inside the machine: a few jumps out along a random direction and back.
#include <cmath>

#include "engine/core/behaviour.h"
#include "game/shell/module.h"

namespace oj {

class Level27_ChaoticMovement : public Behaviour {
 public:
  DESCRIBE(Level27_ChaoticMovement, Behaviour,
           Optional(loopCount, minX, maxX, minY, maxY, RangeExplosionForce, gravity, randomness))

  int loopCount = 5;
  float minX = -5, maxX = 5, minY = 2, maxY = 8;
  Vec2 RangeExplosionForce{0, 0};  // minimum and maximum launch speed
  float gravity = 20;
  float randomness = 0.3f;
  float explosionForce = 10;
  Vec3 startPosition{0, 0, 0};  // local, one unit below where the kernel rests
  Vec3 direction{0, 0, 0};
  float verticalSpeed = 0;

 protected:
  void Awake() override {
    startPosition = localPosition();
    startPosition.y -= 1;
  }
  void Start() override { Run(Jumps()); }

 private:
  Routine Jumps() {
    for (int i = 0; i < loopCount; ++i) {
      explosionForce = Module::EasyRandom(RangeExplosionForce.x, RangeExplosionForce.y);
      ChooseDirection();
      verticalSpeed = explosionForce;
      co_await Fall();
    }
  }

  void ChooseDirection() {
    Vec3 d{Module::EasyRandom(minX, maxX) + Module::EasyRandom(-randomness, randomness),
           Module::EasyRandom(minY, maxY) + Module::EasyRandom(-randomness, randomness), 0};
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    direction = len > 1e-5f ? d / len : Vec3(0);
  }

  Routine Fall() {
    // The first step always moves: the kernel starts one unit above the floor of its fall.
    while (localPosition().y > startPosition.y) {
      float dt = time().delta;
      Vec3 p = localPosition() + direction * verticalSpeed * dt;
      p.y -= gravity * dt * dt;
      SetLocalPosition(p);
      verticalSpeed -= gravity * dt;
      co_await NextFrame();
    }
    SetLocalPosition({startPosition.x, startPosition.y + 1, startPosition.z});
  }
};

}  // namespace oj
