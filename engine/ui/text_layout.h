#pragma once
// Lays text out in a box: colour tags, line breaks, word wrapping (Latin, Vietnamese and
// Korean break at spaces; Japanese and Chinese between any two characters), alignment, line
// spacing and best fit. Works in canvas units; the font is measured at the size in pixels.
//
// Colour tags: "<color=#ff0000>red</color>" (also #rrggbbaa); tags nest. A tag that is not a
// colour tag is shown as written.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/reflect.h"
#include "engine/render/text_anchor.h"
#include "engine/ui/rect_transform.h"

namespace oj {

class Font;

struct StyledChar {
  char32_t codepoint = 0;
  Color color;
};

// Decodes UTF-8 (bad bytes become U+FFFD) and, when `rich`, applies colour tags.
std::vector<StyledChar> ParseRichText(std::string_view text, Color base, bool rich);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

struct TextSettings {
  const Font* font = nullptr;
  int fontSize = 40;  // canvas units
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  bool rich = true;
  bool bestFit = false;
  int minSize = 10, maxSize = 40;  // best-fit range
  Color color;
};

struct LaidGlyph {
  char32_t codepoint = 0;
  Color color;
  Vec2 origin{0, 0};  // pen position on the baseline, relative to the box's top left, y up
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  int line = 0;
};

struct TextLayout {
  std::vector<LaidGlyph> glyphs;      // visible glyphs (no spaces or line breaks)
  std::vector<std::u32string> lines;  // the text of each line, without its trailing spaces
  int fontSize = 0;                   // the size used (the best-fit result)
  Vec2 extent{0, 0};                  // width of the widest line, height of all lines
  bool fits = true;                   // every line fits the box

  std::vector<std::string> LinesUtf8() const;
};

// Lays out `text` in a box of `box` canvas units.
TextLayout LayOutText(std::string_view text, const TextSettings& settings, Vec2 box);

}  // namespace oj
