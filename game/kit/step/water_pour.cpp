/*
 * Drives one stream through two flags: idle with neither set, out with isStart, falling with both.
 * OnReset must open it before On can grow it or Off release it, and Fall clears both for reuse.
 */
#include "game/kit/step/water_pour.h"

namespace oj {

void WaterPour::OnReset() {
  if (isStart || isActive) return;
  gameObject().SetActive(true);
  isStart = true;
  SetLength(1);
}

void WaterPour::On(const Transform& point, ProgressWater& container) {
  if (!isStart || isActive) return;
  // Starting from length 1, it passes 5 after 0.4 s and stops growing after about 0.9 s.
  if (length() < kMaxLength) SetLength(length() + time().delta * kGrowth);
  if (length() > kPoursAbove) container.Pour();
  Vec3 p = point.position();
  SetPosition({p.x, p.y, kStreamZ});
}

void WaterPour::Off(ProgressWater& container) {
  if (!isStart || isActive) return;
  progressWater = &container;
  isActive = true;
  Run(Fall());
}

Routine WaterPour::Fall() {
  float t = 0;
  if (progressWater) progressWater->Pour();
  for (;;) {
    co_await NextFrame();
    const float dt = time().delta;
    t += dt;
    Vec3 p = position();
    SetPosition({p.x, p.y - dt * kGrowth, p.z});
    if (t >= kFallSeconds) {
      isStart = isActive = false;
      gameObject().SetActive(false);
      co_return;
    }
    if (t < kTailSeconds && progressWater) progressWater->Pour();
  }
}

}  // namespace oj
