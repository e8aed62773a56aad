/*
 * Turns a string into pen positions in font pixels, then into textured quads in world space.
 * Layout keeps its result in mutable members beside the inputs it was made from, so measuring,
 * bounds and drawing each call it first and pay only when an input changed. Corner shifts the
 * block by its anchor and reads the size, so it must run after Layout.
 */
#include "engine/render/text_mesh.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/fonts.h"
#include "engine/render/glyph_cache.h"
#include "engine/render/graphic_access.h"
#include "engine/render/sprite_sheet.h"

namespace oj {

// Glyphs are placed again only when Layout next compares text with laidText_. Writing the public
// field directly also leads to a new layout, but skips the change mark.
void TextMesh::SetText(std::string t) {
  text = std::move(t);
  engine().MarkVisualChange();
}

void TextMesh::SetColor(Color c) {
  color = c;
  engine().MarkVisualChange();
}

void TextMesh::SetFontSize(float size) {
  fontSize = size;
  engine().MarkVisualChange();
}

void TextMesh::Layout() const {
  float density = ArtDensity();
  // The anchor is not among these keys because Corner applies it on each call. The keys are stored
  // before the early returns, so an empty text or a missing font is remembered too, as no pens and
  // zero size.
  if (text == laidText_ && fontSize == laidSize_ && density == laidDensity_ && alignment == laidAlign_) return;
  laidText_ = text;
  laidSize_ = fontSize;
  laidDensity_ = density;
  laidAlign_ = alignment;
  pens_.clear();
  font_ = nullptr;
  size_ = {0, 0};
  if (text.empty() || fontSize <= 0) return;
  // With fontSize 48 and density 1.5 this gives 72 px at 1/150 unit each, so the size in units
  // does not depend on density, rounding aside.
  int px = std::max(1, static_cast<int>(std::lround(fontSize * density)));
  TTF_Font* font = Fonts::Get(Fonts::Pick(text), px);
  if (!font) return;
  font_ = font;
  unitsPerPixel_ = 1.0f / (kPixelsPerUnit * density);
  // Lines split at "\n", each measured by its advances and kerning.
  struct Line {
    size_t first, count;
    float width;
  };
  std::vector<Line> lines{{0, 0, 0}};
  std::vector<Pen> pens;
  char32_t previous = 0;
  for (char32_t c : Fonts::Decode(text)) {
    if (c == U'\n') {
      // A trailing newline leaves an empty last line that still adds to the height. Clearing
      // previous stops kerning across the break.
      lines.push_back({pens.size(), 0, 0});
      previous = 0;
      continue;
    }
    Line& line = lines.back();
    // Kerning is added before the pen is stored, so it moves this glyph as well as those after it.
    if (previous) line.width += static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, previous, c));
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, c, &minX, &maxX, &minY, &maxY, &advance) != 0) advance = 0;
    pens.push_back({c, {line.width, 0}});
    ++line.count;
    line.width += static_cast<float>(advance);
    previous = c;
  }
  const float skip = static_cast<float>(TTF_FontLineSkip(font));
  const float ascent = static_cast<float>(TTF_FontAscent(font));
  const float height = skip * static_cast<float>(lines.size() - 1) + static_cast<float>(TTF_FontHeight(font));
  float width = 0;
  for (const Line& l : lines) width = std::max(width, l.width);
  const float align = alignment == TextAlignment::Left ? 0.0f : alignment == TextAlignment::Right ? 1.0f : 0.5f;
  for (size_t i = 0; i < lines.size(); ++i) {
    const float x = std::round((width - lines[i].width) * align);
    // With skip 50, ascent 38 and font height 48, two lines are 98 high and their baselines lie at
    // 60 and 10.
    const float baseline = height - ascent - skip * static_cast<float>(i);  // from the text's bottom
    for (size_t k = lines[i].first; k < lines[i].first + lines[i].count; ++k) {
      pens[k].at.x += x;
      pens[k].at.y = baseline;
    }
  }
  pens_ = std::move(pens);
  size_ = Vec2(width, height) * unitsPerPixel_;
}

Vec2 TextMesh::textSize() {
  Layout();
  return size_;
}

Vec2 TextMesh::Corner() const {
  int a = static_cast<int>(anchor);
  // Relies on TextAnchor listing three columns per row, top row first: MiddleRight is 5, so fx is
  // 1 and fy is 0.5.
  float fx = a % 3 == 0 ? 0.0f : a % 3 == 1 ? 0.5f : 1.0f;
  float fy = a / 3 == 0 ? 1.0f : a / 3 == 1 ? 0.5f : 0.0f;
  return {-fx * size_.x, -fy * size_.y};
}

Bounds TextMesh::bounds() const {
  Layout();
  Vec2 lo = Corner();
  const Mat4& m = transform().localToWorld();
  Vec2 a(1e30f), b(-1e30f);
  for (int i = 0; i < 4; ++i) {
    // Bit 0 of i picks the right edge and bit 1 the top, so all four corners are transformed and a
    // rotated text is still enclosed.
    Vec2 w = Vec2(m * Vec4(lo.x + (i & 1 ? size_.x : 0), lo.y + (i & 2 ? size_.y : 0), 0, 1));
    a = glm::min(a, w);
    b = glm::max(b, w);
  }
  return Bounds::FromMinMax(a, b);
}

void TextMesh::Draw(DrawList& list) {
  Layout();
  if (!font_ || color.a <= 0) return;
  const Mat4& m = transform().localToWorld();
  Rgba8 tint = Rgba8::From(color);
  const Vec2 lo = Corner();
  auto v = [&](Vec2 p, float u, float w) {
    return DrawVertex{Vec3(m * Vec4(lo + p * unitsPerPixel_, 0, 1)), {u, w}, tint};
  };
  GlyphCache& cache = GlyphCache::Shared();
  for (const Pen& pen : pens_) {
    const GlyphImage& g = cache.Get(font_, pen.codepoint);
    // A glyph without a page draws nothing, but its advance already counted in Layout.
    if (!g.page) continue;
    list.SetState(g.page, sharedMaterial.get());
    Vec2 a = pen.at + g.min, b = pen.at + g.max;
    list.Quad(v(a, g.uvMin.x, g.uvMin.y), v({b.x, a.y}, g.uvMax.x, g.uvMin.y), v(b, g.uvMax.x, g.uvMax.y),
              v({a.x, b.y}, g.uvMin.x, g.uvMax.y));
  }
}

std::uint64_t TextMesh::VisualSignature() const {
  std::uint64_t h = Renderer::VisualSignature();
  Mix(h, std::hash<std::string>{}(text));
  Mix(h, Bits(fontSize));
  Mix(h, Bits(color));
  Mix(h, static_cast<std::uint64_t>(alignment) | (static_cast<std::uint64_t>(anchor) << 4));
  return h;
}

}  // namespace oj

namespace oj {
namespace {
// Fades and colour tweens reach text as they reach sprites.
const bool kRegistered = [] {
  GraphicAccess::RegisterColor<TextMesh>(&TextMesh::color, &TextMesh::SetColor);
  return true;
}();
}  // namespace
}  // namespace oj
