/*
 * Collects an overlay's triangles, glyphs and clip rectangles into a draw list, which RenderSystem
 * submits afterwards. Draw commands refer to clips by index, and -1 means unclipped.
 */
#include "engine/render/screen_pass.h"

#include "engine/render/glyph_cache.h"

namespace oj {

void ScreenPass::SetClip(std::optional<ViewportRect> clip) {
  if (!clip) {
    list_.SetClip(-1);
    return;
  }
  // The conditional yields a temporary, so `last` is a copy.
  const ViewportRect& last = clips_.empty() ? ViewportRect{} : clips_.back();
  bool same = !clips_.empty() && last.x == clip->x && last.y == clip->y && last.width == clip->width &&
              last.height == clip->height;
  // Only the latest clip is compared: setting A, A, B, A gives indices 0, 0, 1, 2.
  if (!same) clips_.push_back(*clip);
  list_.SetClip(static_cast<int>(clips_.size()) - 1);
}

void ScreenPass::Triangles(Texture* texture, std::span<const DrawVertex> vertices, Material* material) {
  // Leftover vertices are dropped: 7 become 6.
  size_t n = vertices.size() - vertices.size() % 3;
  if (n == 0) return;
  // The sequence 0, 1, 2 and so on only grows and is reused, so smaller calls take a prefix.
  if (indices_.size() < n) {
    indices_.resize(n);
    for (size_t i = 0; i < n; ++i) indices_[i] = static_cast<std::uint32_t>(i);
  }
  list_.SetState(texture, material);
  list_.Triangles(vertices.first(n), std::span<const std::uint32_t>(indices_.data(), n));
}

void ScreenPass::Glyph(TTF_Font* font, char32_t codepoint, int outline, Vec2 origin, Vec2 right, Vec2 up, Rgba8 color) {
  const GlyphImage& g = GlyphCache::Shared().Get(font, codepoint, outline);
  if (!g.page || color.a == 0) return;
  // Glyphs are rasterised for whole pixels: a pen between pixels lets the filtered edge rows
  // and columns of the quad smear into thin lines beside the letter.
  origin = glm::round(origin);
  // Maps glyph units through `right` and `up`, whose lengths therefore scale the letter and whose
  // directions rotate it.
  auto at = [&](float x, float y, float u, float v) {
    Vec2 p = origin + right * x + up * y;
    return DrawVertex{{p.x, p.y, 0}, {u, v}, color};
  };
  list_.SetState(g.page, nullptr);
  list_.Quad(at(g.min.x, g.min.y, g.uvMin.x, g.uvMin.y), at(g.max.x, g.min.y, g.uvMax.x, g.uvMin.y),
             at(g.max.x, g.max.y, g.uvMax.x, g.uvMax.y), at(g.min.x, g.max.y, g.uvMin.x, g.uvMax.y));
}

}  // namespace oj
