#include "engine/render/glyph_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/render/texture.h"

namespace oj {

namespace {
constexpr int kPadding = 1;  // empty pixels around each glyph, so that filtering never reads a neighbour
}  // namespace

size_t GlyphCache::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<const void*>{}(k.font);
  h ^= (static_cast<size_t>(k.codepoint) << 8) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h ^ (static_cast<size_t>(k.outline) * 0x100000001b3ull);
}

GlyphCache& GlyphCache::Shared() {
  static GlyphCache cache;
  return cache;
}

const GlyphImage& GlyphCache::Get(TTF_Font* font, char32_t codepoint, int outline) {
  outline = std::max(0, outline);
  Key key{font, codepoint, outline};
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  return glyphs_.emplace(key, font ? Rasterise(font, codepoint, outline) : GlyphImage{}).first->second;
}

void GlyphCache::Forget(TTF_Font* font) {
  std::erase_if(glyphs_, [font](const auto& entry) { return entry.first.font == font; });
}

bool GlyphCache::Place(int w, int h, Page** page, int* x, int* y) {
  w += 2 * kPadding;
  h += 2 * kPadding;
  if (w > kPageSize || h > kPageSize) return false;
  for (Page& p : pages_) {
    if (p.shelfX + w > kPageSize) {  // the shelf is full: open the next one above it
      p.shelfY += p.shelfHeight;
      p.shelfX = 0;
      p.shelfHeight = 0;
    }
    if (p.shelfY + h > kPageSize) continue;
    *page = &p;
    *x = p.shelfX + kPadding;
    *y = p.shelfY + kPadding;
    p.shelfX += w;
    p.shelfHeight = std::max(p.shelfHeight, h);
    return true;
  }
  Page fresh;
  // Premultiplied transparent is black; clear white would edge every glyph's quad with light.
  fresh.texture = std::make_shared<Texture>(kPageSize, kPageSize, Color{0, 0, 0, 0});
  fresh.texture->premultiplied = true;
  fresh.texture->SetName("glyphs");
  fresh.texture->Apply();
  pages_.push_back(std::move(fresh));
  return Place(w - 2 * kPadding, h - 2 * kPadding, page, x, y);
}

GlyphImage GlyphCache::Rasterise(TTF_Font* font, char32_t codepoint, int outline) {
  GlyphImage out;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  // The handle may be shared with text measurement: its outline is put back at once.
  TTF_SetFontOutline(font, 0);
  if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return out;
  const int ascent = TTF_FontAscent(font);
  TTF_SetFontOutline(font, outline);
  SDL_Surface* drawn = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
  TTF_SetFontOutline(font, 0);
  if (!drawn) return out;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(drawn);
  if (!rgba) return out;
  ++rasterised_;
  SDL_LockSurface(rgba);
  auto alpha = [&](int c, int r) { return static_cast<const Uint8*>(rgba->pixels)[r * rgba->pitch + c * 4 + 3]; };
  // Only the inked part goes into the atlas.
  int c0 = rgba->w, c1 = -1, r0 = rgba->h, r1 = -1;
  for (int r = 0; r < rgba->h; ++r)
    for (int c = 0; c < rgba->w; ++c)
      if (alpha(c, r)) {
        c0 = std::min(c0, c);
        c1 = std::max(c1, c);
        r0 = std::min(r0, r);
        r1 = std::max(r1, r);
      }
  Page* page = nullptr;
  int ax = 0, ay = 0;
  if (c1 >= c0 && Place(c1 - c0 + 1, r1 - r0 + 1, &page, &ax, &ay)) {
    const int w = c1 - c0 + 1, h = r1 - r0 + 1;
    Texture& t = *page->texture;
    auto pixels = t.Pixels();
    for (int r = 0; r < h; ++r)
      for (int c = 0; c < w; ++c) {
        std::uint8_t a = alpha(c0 + c, r0 + r);
        // White ink, premultiplied; the texture's rows run from the bottom.
        pixels[static_cast<size_t>(ay + h - 1 - r) * kPageSize + static_cast<size_t>(ax + c)] = Rgba8{a, a, a, a};
      }
    t.Apply({ax, ay, w, h});
    // The surface's column 0 lies at the leftmost ink of the glyph or the pen, whichever is
    // further left, less the outline; its row 0 at the ascent plus the outline.
    const float left = static_cast<float>(std::min(0, minX) - outline);
    const float top = static_cast<float>(ascent + outline);
    out.page = &t;
    out.min = {left + static_cast<float>(c0), top - static_cast<float>(r1 + 1)};
    out.max = {left + static_cast<float>(c1 + 1), top - static_cast<float>(r0)};
    const float size = static_cast<float>(kPageSize);
    out.uvMin = {static_cast<float>(ax) / size, static_cast<float>(ay) / size};
    out.uvMax = {static_cast<float>(ax + w) / size, static_cast<float>(ay + h) / size};
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out;
}

}  // namespace oj
