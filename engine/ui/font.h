#pragma once
// A TrueType font, loaded by name as an asset and measured at any pixel size.
//
//   Text: {font: noto-cjk}
//
// Names: "quicksand" (Quicksand Bold: Latin and Vietnamese) and "noto-cjk" (Noto Sans CJK
// Bold: Korean and Japanese) come from the system's font packages; any other name is a font
// file under assets/fonts/ (NAME.ttf, .otf or .ttc). Each size reads the file as it needs
// it, so a large collection costs only the parts its glyphs use.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/asset.h"

struct _TTF_Font;

namespace oj {

class Font : public Asset {
 public:
  static constexpr const char* kLatin = "quicksand";
  static constexpr const char* kCjk = "noto-cjk";

  ~Font() override;
  // Opens a font file; null (and `error` set) when it cannot be read.
  static std::shared_ptr<Font> Open(const std::filesystem::path& file, int faceIndex, std::string* error);
  // The font of a name as the asset loader finds it, or null.
  static std::shared_ptr<Font> Named(const std::string& name);

  struct Glyph {
    bool provided = false;
    float advance = 0;                             // pixels
    float minX = 0, maxX = 0, minY = 0, maxY = 0;  // box around the pen position, y up, pixels
  };
  // Metrics at a size in pixels (sizes below 1 measure as 1).
  Glyph GlyphAt(char32_t codepoint, int pixelSize) const;
  float Kerning(char32_t left, char32_t right, int pixelSize) const;
  float LineHeight(int pixelSize) const;  // baseline to baseline
  float Ascent(int pixelSize) const;
  float Descent(int pixelSize) const;  // below the baseline, positive

  // The library's handle at a size, for the drawing module's rasteriser.
  _TTF_Font* Handle(int pixelSize) const;
  const std::filesystem::path& file() const { return file_; }

 private:
  Font() = default;
  std::filesystem::path file_;
  int faceIndex_ = 0;
  mutable std::map<int, _TTF_Font*> sizes_;
  mutable std::unordered_map<std::uint64_t, Glyph> glyphs_;
};

}  // namespace oj
