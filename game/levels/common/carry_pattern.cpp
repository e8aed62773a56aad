/*
 * Turns press, drag and release on a touch sprite into a carry, with Wire connecting the three
 * events to Lift, Follow and the caller's `onUp`. Nothing here shrinks the object by itself on
 * release: `onUp` has to call Settle, and may use Within and GoHome to judge the drop and send a
 * miss back.
 */
#include "game/levels/common/carry_pattern.h"

#include <cmath>
#include <utility>

#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/level_link.h"

namespace oj::carry_pattern {

void Wire(Component& owner, TouchSpriteRenderer& touch, const std::shared_ptr<AudioClip>* clipPick,
          std::function<void()> onUp, std::function<void()> onLift) {
  // The handlers keep `touch` by reference and `clipPick` as a bare pointer, so both must stay
  // valid while `owner` is connected.
  touch.eventOnMouseDown.Connect(&owner, [&owner, &touch, clipPick, onLift = std::move(onLift)] {
    Lift(owner, touch.myTransform(), clipPick ? *clipPick : nullptr);
    if (onLift) onLift();
  });
  touch.eventOnMouseDrag.Connect(&owner, [&touch] { Follow(touch); });
  touch.eventOnMouseUp.Connect(&owner, std::move(onUp));
}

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
