#include "game/levels/common/carry_pattern.h"

#include <cmath>

#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/level_link.h"

namespace oj::carry_pattern {

void Lift(Component& owner, Transform& t, const std::shared_ptr<AudioClip>& clipPick) {
  MakeTween(owner, t).Scale(carry::kLiftScale, kScaleSeconds);
  level_link::PlayPick(clipPick);
}

void Follow(TouchSpriteRenderer& touch) { carry::Follow(touch.myTransform(), carry::PointerWorld(touch)); }

void Settle(Component& owner, Transform& t) { MakeTween(owner, t).Scale(1, kScaleSeconds); }

bool Within(Vec3 a, Vec3 b, Vec2 half) { return std::abs(a.x - b.x) <= half.x && std::abs(a.y - b.y) <= half.y; }

TweenHandle GoHome(Component& owner, Transform& t, Vec2 home) {
  return MakeTween(owner, t).LocalMove({home.x, home.y, 0}, kHomeSeconds);
}

}  // namespace oj::carry_pattern
