/*
 * Registers masks with the RenderSystem while they are enabled and draws each as one textured quad
 * into the stencil. SortKey packs a layer and an order into one number, and the mask's front and
 * back keys bound the renderers it acts on. The setters mark a visual change, which a direct write
 * to the public fields does not.
 */
#include "engine/render/sprite_mask.h"

#include <bit>

#include "engine/render/render_system.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace oj {

// Adding 2^31 moves any order into 0 to 2^32 - 1, so it never spills into the layer's half and
// negative orders sort first. Layer 1 with order 0 gives 6442450944, with order -1 one less, and
// the largest order in layer 1 is still just below the smallest in layer 2.
std::int64_t SortKey(int layerIndex, int order) {
  return (static_cast<std::int64_t>(layerIndex) << 32) + (static_cast<std::int64_t>(order) + 0x80000000ll);
}

namespace {
// An unknown layer name counts as the default layer rather than as -1, which would sort before
// every real one.
int LayerOr(const std::string& name) {
  int i = SortingLayer::Index(name);
  return i < 0 ? SortingLayer::DefaultIndex() : i;
}
}  // namespace

void SpriteMask::SetSprite(std::shared_ptr<Sprite> s) {
  sprite = std::move(s);
  engine().MarkVisualChange();
}

void SpriteMask::SetCustomRange(bool on) {
  isCustomRangeActive = on;
  engine().MarkVisualChange();
}

std::int64_t SpriteMask::frontKey() const { return SortKey(LayerOr(frontSortingLayerName), frontSortingOrder); }
std::int64_t SpriteMask::backKey() const { return SortKey(LayerOr(backSortingLayerName), backSortingOrder); }

void SpriteMask::OnEnable() {
  engine().system<RenderSystem>().AddMask(this);
  engine().MarkVisualChange();
}

void SpriteMask::OnDisable() {
  if (auto* s = engine().findSystem<RenderSystem>()) s->RemoveMask(this);
  engine().MarkVisualChange();
}

// All four corners are transformed, as under a rotation any of them can be the outermost. Bit 0 of
// `i` picks the x side and bit 1 the y side.
Bounds SpriteMask::bounds() const {
  if (!sprite) return {};
  Bounds l = sprite->bounds();
  const Mat4& m = transform().localToWorld();
  Vec2 lo(1e30f), hi(-1e30f);
  for (int i = 0; i < 4; ++i) {
    Vec2 w = Vec2(m * Vec4(i & 1 ? l.max().x : l.min().x, i & 2 ? l.max().y : l.min().y, 0, 1));
    lo = glm::min(lo, w);
    hi = glm::max(hi, w);
  }
  return Bounds::FromMinMax(lo, hi);
}

void SpriteMask::Draw(DrawList& list, StencilMode mode) const {
  if (!sprite || !sprite->texture()) return;
  list.SetState(sprite->texture().get(), nullptr);
  list.SetStencil(mode, alphaCutoff);
  const Mat4& m = transform().localToWorld();
  Bounds l = sprite->bounds();
  Vec2 uv0 = sprite->uvMin(), uv1 = sprite->uvMax();
  // The tint stays at its default, since the stencil shader looks only at the texture's alpha.
  auto v = [&](float x, float y, float u, float w) { return DrawVertex{Vec3(m * Vec4(x, y, 0, 1)), {u, w}, {}}; };
  list.Quad(v(l.min().x, l.min().y, uv0.x, uv0.y), v(l.max().x, l.min().y, uv1.x, uv0.y),
            v(l.max().x, l.max().y, uv1.x, uv1.y), v(l.min().x, l.max().y, uv0.x, uv1.y));
}

std::uint64_t SpriteMask::VisualSignature() const {
  std::uint64_t h = reinterpret_cast<std::uintptr_t>(sprite.get());
  h = h * 31 + std::bit_cast<std::uint32_t>(alphaCutoff);
  h = h * 31 + (isCustomRangeActive ? 1 : 0);
  h = h * 31 + static_cast<std::uint64_t>(frontKey());
  h = h * 31 + static_cast<std::uint64_t>(backKey());
  return h;
}

}  // namespace oj
