#pragma once
// The game's fonts, found at run time under /usr/share/fonts (or through fontconfig):
// Quicksand Bold for Latin scripts (English, Vietnamese) and Noto Sans CJK Bold for Korean and
// Japanese. Text that the Latin font cannot show falls back to the CJK font.
#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace oj {

enum class FontFace { Latin, Korean, Japanese };

class Fonts {
 public:
  // The face that shows every character of the text best.
  static FontFace Pick(std::string_view utf8);
  // The font at a pixel size, cached; null when the face's file is missing (logged once).
  static TTF_Font* Get(FontFace face, int pixelSize);
  // The file the face comes from, empty when none was found.
  static std::string FileOf(FontFace face);
  // The code points of UTF-8 text.
  static std::u32string Decode(std::string_view utf8);
  // Whether the font has a glyph for every character of the text.
  static bool Covers(TTF_Font* font, std::string_view utf8);
};

}  // namespace oj
