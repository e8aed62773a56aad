/*
 * Turns a skeleton's posed draw items into textured quads and a world-space box. Drawing and
 * bounds share EachSprite, so both skip attachments without a usable sprite or texture; drawing
 * also skips fully transparent ones.
 */
#include "engine/animation/skeleton_renderer.h"

#include "engine/animation/skeleton_component.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace oj {

namespace {

// Calls `fn(sprite, matrix, colour)` for each attachment that has a sprite to draw, with the
// matrix from the sprite's own units to the world.
template <class F>
void EachSprite(SkeletonAnimation& skeleton, F fn) {
  if (!skeleton.skeletonData) return;
  const Mat4& world = skeleton.transform().localToWorld();
  for (const auto& item : skeleton.DrawItems()) {
    // The cast gives null both for an attachment with no sprite loaded and for an asset of another
    // type.
    auto sprite = std::dynamic_pointer_cast<Sprite>(item.attachment->sprite);
    if (!sprite || !sprite->texture()) continue;
    fn(*sprite, world * item.local, item.color);
  }
}

}  // namespace

SkeletonAnimation* SkeletonRenderer::Skeleton() const { return gameObject().GetComponent<SkeletonAnimation>(); }

Bounds SkeletonRenderer::bounds() const {
  SkeletonAnimation* s = Skeleton();
  if (!s) return {Vec2(transform().position()), {0, 0}};
  // The box starts inside out so that the first corner replaces both limits. If nothing was
  // visited, lo stays above hi and the result is an empty box at the object's position.
  Vec2 lo(1e30f), hi(-1e30f);
  EachSprite(*s, [&](const Sprite& sprite, const Mat4& m, Color) {
    Bounds b = sprite.bounds();
    for (int i = 0; i < 4; ++i) {
      // The bits of i pick the corner: 1 is (max x, min y), 2 is (min x, max y). All four are
      // needed because a rotation can make any of them the outermost.
      Vec2 c{i & 1 ? b.max().x : b.min().x, i & 2 ? b.max().y : b.min().y};
      Vec2 w = Vec2(m * Vec4(c, 0, 1));
      lo = glm::min(lo, w);
      hi = glm::max(hi, w);
    }
  });
  if (lo.x > hi.x) return {Vec2(transform().position()), {0, 0}};
  return Bounds::FromMinMax(lo, hi);
}

void SkeletonRenderer::Draw(DrawList& list) {
  SkeletonAnimation* s = Skeleton();
  if (!s) return;  // a skeleton that is switched off stands still but still shows
  EachSprite(*s, [&](const Sprite& sprite, const Mat4& m, Color color) {
    if (color.a <= 0) return;
    list.SetState(sprite.texture().get(), sharedMaterial.get());
    Rgba8 tint = Rgba8::From(color);
    Bounds b = sprite.bounds();
    Vec2 lo = b.min(), hi = b.max(), uv0 = sprite.uvMin(), uv1 = sprite.uvMax();
    auto v = [&](float x, float y, float u, float w) { return DrawVertex{Vec3(m * Vec4(x, y, 0, 1)), {u, w}, tint}; };
    list.Quad(v(lo.x, lo.y, uv0.x, uv0.y), v(hi.x, lo.y, uv1.x, uv0.y), v(hi.x, hi.y, uv1.x, uv1.y),
              v(lo.x, hi.y, uv0.x, uv1.y));
  });
}

}  // namespace oj
