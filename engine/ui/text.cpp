/*
 * Holds the text and style of a label, lays it out on demand and turns the result into glyphs for
 * the mesh. Layout keeps its last result under a key, and Populate draws from it; the setters only
 * store a value and call MarkChanged.
 */
#include "engine/ui/text.h"

#include <cmath>
#include <cstdio>

#include "engine/ui/rect_transform.h"

namespace oj {

void Text::SetText(std::string t) {
  if (t == text) return;
  text = std::move(t);
  MarkChanged();
}

void Text::SetFont(std::shared_ptr<Font> f) {
  font = std::move(f);
  MarkChanged();
}

void Text::SetFontSize(int size) {
  fontSize = size;
  MarkChanged();
}

void Text::SetAlignment(TextAnchor a) {
  alignment = a;
  MarkChanged();
}

const Font* Text::fontInUse() const {
  if (font) return font.get();
  static std::shared_ptr<Font> latin = Font::Named(Font::kLatin);
  return latin.get();
}

TextSettings Text::Settings() const {
  TextSettings s;
  s.font = fontInUse();
  s.fontSize = fontSize;
  s.lineSpacing = lineSpacing;
  s.alignment = alignment;
  s.wrap = wrap;
  s.rich = richText;
  s.bestFit = bestFit;
  s.minSize = minSize;
  s.maxSize = maxSize;
  s.color = color;
  return s;
}

const TextLayout& Text::Layout() const {
  RectTransform* rt = rectTransform();
  Vec2 box = rt ? rt->rect().size : Vec2(0, 0);
  char key[256];
  // Holds the inputs of the layout, colour too since laid glyphs carry it; a new field in
  // Settings() must be added here, or a stale layout is returned. The text is joined on
  // afterwards, so its length does not matter to the buffer.
  std::snprintf(key, sizeof key, "%p|%d|%g|%d|%d|%d|%d|%d|%d|%g,%g|%g,%g,%g,%g", static_cast<const void*>(fontInUse()),
                fontSize, lineSpacing, static_cast<int>(alignment), wrap, richText, bestFit, minSize, maxSize, box.x,
                box.y, color.r, color.g, color.b, color.a);
  std::string k = std::string(key) + text;
  if (k != layoutKey_) {
    layout_ = LayOutText(text, Settings(), box);
    layoutKey_ = std::move(k);
  }
  return layout_;
}

Vec2 Text::PreferredSize() const {
  TextSettings s = Settings();
  s.wrap = false;
  s.bestFit = false;
  return LayOutText(text, s, {1e6f, 1e6f}).extent;
}

void Text::Populate(UiMeshBuilder& mesh, UiDrawItem& item) const {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  const TextLayout& l = Layout();
  item.font = fontInUse();
  UiRect r = rt->rect();
  Vec2 topLeft{r.min.x, r.max().y};
  float scale = mesh.pixelScale();
  // Glyphs are requested in screen pixels while their boxes stay in canvas units: size 40 at scale
  // 0.5 asks for 20 pixels, and never less than 1.
  int px = std::max(1, static_cast<int>(std::lround(l.fontSize * scale)));
  float outline = outlineWidth > 0 ? outlineWidth * scale : 0;
  // Outlines first, so that every fill lies over every outline.
  for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
    for (const LaidGlyph& g : l.glyphs) {
      UiGlyph out;
      out.codepoint = g.codepoint;
      out.pixelSize = px;
      out.outline = pass == 0 ? outline : 0;
      float grow = pass == 0 ? outlineWidth : 0;
      Vec2 origin = topLeft + g.origin;
      UiRect box{{origin.x + g.minX - grow, origin.y + g.minY - grow},
                 {g.maxX - g.minX + 2 * grow, g.maxY - g.minY + 2 * grow}};
      // The outline fades with the text: its alpha of 0.8 with a text alpha of 0.5 gives 0.4.
      Color c = pass == 0 ? outlineColor.WithAlpha(outlineColor.a * color.a) : g.color;
      mesh.Glyph(out, box, origin, c);
    }
  }
}

}  // namespace oj
