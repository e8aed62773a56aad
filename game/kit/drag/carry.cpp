#include "game/kit/drag/carry.h"

#include "engine/core/object.h"
#include "game/kit/item/level_link.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj::carry {

Vec3 PointerWorld(const TouchSpriteRenderer& touch) { return level_link::ScreenToWorld(touch.pointerScreen()); }

void Follow(Transform& t, Vec3 point, bool pullZ) {
  Vec3 p = t.position();
  p.x += (point.x - p.x) * kFollow;
  p.y += (point.y - p.y) * kFollow;
  if (pullZ) p.z += (0.0f - p.z) * kFollow;
  t.SetPosition(p);
}

}  // namespace oj::carry
