/*
 * Moves, scales and hit-tests held objects. Wire joins the pieces for a touch: its press runs
 * Lift, its drag runs Follow, and its release runs only the owner's callback, so that callback has
 * to call Settle or GoHome itself when it wants them.
 */
#include "game/kit/drag/carry.h"

#include <utility>

#include "engine/core/object.h"
#include "game/kit/item/level_link.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj::carry {

Vec3 PointerWorld(const TouchSpriteRenderer& touch) { return level_link::ScreenToWorld(touch.pointerScreen()); }

void Follow(Transform& t, Vec3 point, bool pullZ) {
  Vec3 p = t.position();
  // With the object at 0 and the pointer resting at 10, successive drag events give 9, then 9.9:
  // the gap shrinks to a tenth each time.
  p.x += (point.x - p.x) * kFollow;
  p.y += (point.y - p.y) * kFollow;
  if (pullZ) p.z += (point.z - p.z) * kFollow;
  t.SetPosition(p);
}

void Follow(TouchSpriteRenderer& touch) { Follow(touch.myTransform(), PointerWorld(touch)); }

bool HitRound(Vec2 a, Vec2 b, float radius) { return glm::distance(a, b) <= radius; }

void Grow(Component& owner, Transform& t) { MakeTween(owner, t).Scale(kLiftScale, kScaleSeconds); }

void Lift(Component& owner, Transform& t, const std::shared_ptr<AudioClip>& clipPick) {
  Grow(owner, t);
  level_link::PlayPick(clipPick);
}

void Settle(Component& owner, Transform& t) { MakeTween(owner, t).Scale(1, kScaleSeconds); }

TweenHandle GoHome(Component& owner, Transform& t, Vec2 home) {
  return MakeTween(owner, t).LocalMove({home.x, home.y, 0}, kHomeSeconds);
}

void Wire(Component& owner, TouchSpriteRenderer& touch, const std::shared_ptr<AudioClip>* clipPick,
          std::function<void()> onUp, std::function<void()> onLift) {
  // The handlers hold owner and touch by reference and clipPick as a plain pointer, so all three
  // must live as long as the connections.
  touch.eventOnMouseDown.Connect(&owner, [&owner, &touch, clipPick, onLift = std::move(onLift)] {
    Lift(owner, touch.myTransform(), clipPick ? *clipPick : nullptr);
    if (onLift) onLift();
  });
  touch.eventOnMouseDrag.Connect(&owner, [&touch] { Follow(touch); });
  touch.eventOnMouseUp.Connect(&owner, std::move(onUp));
}

}  // namespace oj::carry
