/*
 * Builds a sprite's quads in the object's own units, with the pivot at the origin, and transforms
 * them to the world as it adds them to the draw list. drawnSize() decides the size for both the
 * bounds and Draw, so the box and the picture agree. The setters mark a visual change, which a
 * direct write to the public fields skips.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace oj {

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> s) {
  sprite = std::move(s);
  engine().MarkVisualChange();
}

void SpriteRenderer::SetColor(Color c) {
  color = c;
  engine().MarkVisualChange();
}

void SpriteRenderer::SetFlipX(bool on) {
  flipX = on;
  engine().MarkVisualChange();
}

void SpriteRenderer::SetFlipY(bool on) {
  flipY = on;
  engine().MarkVisualChange();
}

void SpriteRenderer::SetDrawMode(SpriteDrawMode m) {
  drawMode = m;
  engine().MarkVisualChange();
}

void SpriteRenderer::SetSize(Vec2 s) {
  size = s;
  engine().MarkVisualChange();
}

// One non-zero component is enough for `size` to count, so a sliced size of (3, 0) has no height
// and draws nothing. Negative sizes lose their sign here; mirroring is left to the flip flags.
Vec2 SpriteRenderer::drawnSize() const {
  if (!sprite) return {0, 0};
  if (drawMode == SpriteDrawMode::Sliced && (size.x != 0 || size.y != 0)) return glm::abs(size);
  return sprite->size();
}

Bounds SpriteRenderer::localBounds() const {
  if (!sprite) return {};
  Bounds own = sprite->bounds();
  Vec2 s = drawnSize();
  // The pivot keeps its place as a fraction of the box.
  Vec2 frac = -own.min() / own.size();
  // A 1 x 2 sprite with its pivot at the middle of the lower edge has the fraction (0.5, 0); drawn
  // at 4 x 3 its box starts at (-2, 0).
  Vec2 lo = -frac * s;
  Bounds b = Bounds::FromMinMax(lo, lo + s);
  // The pivot is the origin, so negating the centre mirrors the box about it while its size stays
  // the same.
  if (flipX) b.center.x = -b.center.x;
  if (flipY) b.center.y = -b.center.y;
  return b;
}

Bounds SpriteRenderer::bounds() const {
  Bounds l = localBounds();
  const Mat4& m = transform().localToWorld();
  Vec2 lo(1e30f), hi(-1e30f);
  for (int i = 0; i < 4; ++i) {
    Vec2 c{i & 1 ? l.max().x : l.min().x, i & 2 ? l.max().y : l.min().y};
    Vec2 w = Vec2(m * Vec4(c, 0, 1));
    lo = glm::min(lo, w);
    hi = glm::max(hi, w);
  }
  return Bounds::FromMinMax(lo, hi);
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!sprite || !sprite->texture() || color.a <= 0) return;
  list.SetState(sprite->texture().get(), sharedMaterial.get());
  const Mat4& m = transform().localToWorld();
  Rgba8 tint = Rgba8::From(color);
  Vec2 uv0 = sprite->uvMin(), uv1 = sprite->uvMax();
  Bounds own = sprite->bounds();
  Vec2 s = drawnSize();
  // Must place the box as localBounds() does before flipping.
  Vec2 lo = -(-own.min() / own.size()) * s;
  // Flips negate positions and leave texture coordinates alone, so the sprite turns about its
  // pivot and not about its middle. A single flip also reverses the winding of the quads.
  Vec2 flip{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
  auto vertex = [&](float x, float y, float u, float v) {
    Vec4 p = m * Vec4(x * flip.x, y * flip.y, 0, 1);
    return DrawVertex{Vec3(p), {u, v}, tint};
  };
  auto quad = [&](float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
    // Drops empty parts, such as the left column of a sprite without a left border.
    if (x1 <= x0 || y1 <= y0) return;
    list.Quad(vertex(x0, y0, u0, v0), vertex(x1, y0, u1, v0), vertex(x1, y1, u1, v1), vertex(x0, y1, u0, v1));
  };
  Vec4 border = sprite->border();
  bool sliced = drawMode == SpriteDrawMode::Sliced && (border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0);
  if (!sliced) {
    quad(lo.x, lo.y, lo.x + s.x, lo.y + s.y, uv0.x, uv0.y, uv1.x, uv1.y);
    return;
  }
  // Nine parts: edges in units, shrunk together when the drawn size is smaller than them.
  float ppu = sprite->pixelsPerUnit();
  float l = border.x / ppu, b = border.y / ppu, r = border.z / ppu, t = border.w / ppu;
  // Each axis shrinks on its own. Borders of 0.2 and 0.3 on a width of 0.25 give kx = 0.5, so they
  // take 0.1 and 0.15 and leave no room for the middle column.
  float kx = l + r > s.x ? s.x / (l + r) : 1.0f, ky = b + t > s.y ? s.y / (b + t) : 1.0f;
  float xs[4] = {lo.x, lo.x + l * kx, lo.x + s.x - r * kx, lo.x + s.x};
  float ys[4] = {lo.y, lo.y + b * ky, lo.y + s.y - t * ky, lo.y + s.y};
  // Texture coordinates per sprite pixel. The cuts below use the full border even when kx or ky
  // shrinks it on screen, so a corner is scaled down and never cropped. With u from 0.25 to 0.75
  // over 100 pixels, a left border of 20 ends at 0.35.
  Vec2 texel = (uv1 - uv0) / Vec2(static_cast<float>(sprite->rect().width), static_cast<float>(sprite->rect().height));
  float us[4] = {uv0.x, uv0.x + border.x * texel.x, uv1.x - border.z * texel.x, uv1.x};
  float vs[4] = {uv0.y, uv0.y + border.y * texel.y, uv1.y - border.w * texel.y, uv1.y};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) quad(xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1]);
}

// Whatever Draw reads from this class's own fields has to be mixed in here, or changing it leaves
// the signature as it was.
std::uint64_t SpriteRenderer::VisualSignature() const {
  std::uint64_t h = Renderer::VisualSignature();
  Mix(h, reinterpret_cast<std::uintptr_t>(sprite.get()));
  // The pointer above stays the same when only the texture's version moves on, so the version is
  // mixed in as well.
  if (sprite && sprite->texture()) Mix(h, sprite->texture()->version());
  Mix(h, Bits(color));
  // Each flag has a bit of its own and the draw mode starts at bit 2, so no two combinations share
  // a value.
  Mix(h, (flipX ? 1u : 0u) | (flipY ? 2u : 0u) | (static_cast<unsigned>(drawMode) << 2));
  Mix(h, Bits(size.x) ^ (Bits(size.y) << 32));
  return h;
}

}  // namespace oj
