#pragma once
// Sprite sheets: an SVG file of <symbol id="NAME" viewBox="x y w h"> elements. A symbol's
// coordinate origin is its sprite's pivot and its viewBox is the sprite's box; one SVG unit is
// one pixel at 100 px a unit. Sheets are rasterised at the art density (100 px a unit times the
// window's pixel density) and packed into atlas pages. An optional data-border="l b r t"
// attribute (SVG units) marks the edges that sliced drawing keeps unstretched.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace oj {

class Sprite;
class Texture;

// Drawable pixels per design pixel; sheets loaded afterwards are rasterised at this density.
void SetArtDensity(float density);
float ArtDensity();

struct SymbolBox {
  std::string id;
  float x = 0, y = 0, width = 0, height = 0;  // the viewBox, SVG units, y down
  Vec4 border{0};                             // left, bottom, right, top, SVG units
};

// The symbols of a sheet in file order; throws ContentError (naming `fileName`) on a symbol
// without an id or a usable viewBox, or on a repeated id.
std::vector<SymbolBox> ParseSymbols(const std::string& svg, const std::string& fileName);

class SpriteSheet : public std::enable_shared_from_this<SpriteSheet> {
 public:
  // Loads and rasterises a sheet, shared while any of its sprites lives; throws ContentError
  // when the file cannot be read or drawn.
  static std::shared_ptr<SpriteSheet> Load(const std::filesystem::path& file);
  // Rasterises a sheet from text (tests, generated art).
  static std::shared_ptr<SpriteSheet> FromText(const std::string& svg, const std::string& fileName, float density);

  bool Has(const std::string& name) const { return entries_.count(name) > 0; }
  // A sprite for a symbol, or null when the sheet has none of that name.
  std::shared_ptr<Sprite> Find(const std::string& name);
  // A symbol drawn on a texture of its own (brush shapes, masks that shaders sample whole).
  std::shared_ptr<Texture> StandaloneTexture(const std::string& name);

  const std::vector<SymbolBox>& symbols() const { return symbols_; }
  const std::vector<std::shared_ptr<Texture>>& pages() const { return pages_; }
  float density() const { return density_; }

 private:
  struct Entry {
    int page = 0;
    RectInt rect;  // texture pixels, rows from the bottom
    Vec2 pivot;    // pixels from the rect's lower left
    Vec4 border;   // pixels
  };
  struct Placed {
    const SymbolBox* symbol;
    int page, x, y, w, h;  // pixels, rows from the top
  };

  void Build();
  // Draws the symbols of one page into a texture of that size.
  std::shared_ptr<Texture> Rasterise(const std::vector<Placed>& items, int width, int height) const;

  std::string file_;
  std::string svg_;
  std::string rootNamespaces_;  // xmlns:* of the sheet's root element
  std::string inner_;           // the sheet's content inside its root element
  float density_ = 1;
  std::vector<SymbolBox> symbols_;
  std::map<std::string, Entry> entries_;
  std::vector<std::shared_ptr<Texture>> pages_;
};

}  // namespace oj
