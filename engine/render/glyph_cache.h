#pragma once
// Glyphs rasterised once and kept in shared atlas pages, for world text and the UI alike. A
// glyph is found by its font handle (one handle a face and pixel size), code point and outline
// width; a new glyph is drawn into free room of a page and only its rectangle is uploaded, so a
// text that is drawn again sends nothing to the GPU.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

typedef struct _TTF_Font TTF_Font;

namespace oj {

class Texture;

struct GlyphImage {
  Texture* page = nullptr;  // null: nothing to draw (a space, or a glyph that failed)
  Vec2 uvMin{0, 0};         // texture coordinates of the box's lower left corner
  Vec2 uvMax{0, 0};
  Vec2 min{0, 0};  // the box about the pen position on the baseline, pixels, y up
  Vec2 max{0, 0};
};

class GlyphCache {
 public:
  static constexpr int kPageSize = 1024;  // pixels on a side

  // The cache that every text of the program shares.
  static GlyphCache& Shared();

  // The glyph of `codepoint` in `font`, drawn with an outline of `outline` pixels around it
  // (0: the plain fill). Rasterised on the first call only.
  const GlyphImage& Get(TTF_Font* font, char32_t codepoint, int outline = 0);
  // Drops the glyphs of a font handle that is about to be closed (their room is not reused).
  void Forget(TTF_Font* font);

  // Glyphs rasterised since the program started; drawing a text again adds none.
  std::uint64_t rasterised() const { return rasterised_; }
  size_t pageCount() const { return pages_.size(); }

 private:
  struct Key {
    TTF_Font* font;
    char32_t codepoint;
    int outline;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Page {
    std::shared_ptr<Texture> texture;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;  // the shelf being filled, from the bottom
  };

  GlyphImage Rasterise(TTF_Font* font, char32_t codepoint, int outline);
  // Room for a w x h block; false when the glyph is larger than a page.
  bool Place(int w, int h, Page** page, int* x, int* y);

  std::unordered_map<Key, GlyphImage, KeyHash> glyphs_;
  std::vector<Page> pages_;
  std::uint64_t rasterised_ = 0;
};

}  // namespace oj
