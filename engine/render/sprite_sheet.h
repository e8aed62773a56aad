#pragma once
// Sprite sheets: an SVG file of <symbol id="NAME" viewBox="x y w h"> elements. A symbol's
// coordinate origin is its sprite's pivot and its viewBox is the sprite's box; one SVG unit is
// one pixel at 100 px a unit. Sheets are rasterised at the art density (100 px a unit times the
// window's pixel density) and packed into atlas pages. An optional data-border="l b r t"
// attribute (SVG units) marks the edges that sliced drawing keeps unstretched.
//
// A sheet is drawn only when a sprite of it is first asked for, so asking whether a sheet has a
// name costs no drawing. Each symbol is drawn on its own, from a document that holds only what
// it uses, onto a surface of its own size, and the symbols of a sheet are drawn side by side on
// a few worker threads that have all finished before the call returns. Pages keep no CPU copy
// once they are on the GPU.
#include <filesystem>
#include <map>
#include <memory>
#include <set>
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
// The density at which art shows pixel for pixel on a drawable of this size: the design view
// (1080 x 1920 design pixels) fitted to it, as the camera fits it, so that no more pixels are
// drawn, uploaded and kept than the screen can show.
float ArtDensityFor(int drawableWidth, int drawableHeight);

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

  bool Has(const std::string& name) const { return ids_.count(name) > 0; }
  // A sprite for a symbol, or null when the sheet has none of that name.
  std::shared_ptr<Sprite> Find(const std::string& name);
  // A symbol drawn on a texture of its own (brush shapes, masks that shaders sample whole).
  std::shared_ptr<Texture> StandaloneTexture(const std::string& name);

  const std::vector<SymbolBox>& symbols() const { return symbols_; }
  // The atlas pages, drawn first if they are not yet.
  const std::vector<std::shared_ptr<Texture>>& pages();
  float density() const { return density_; }
  // Whether the pages have been drawn (they are on the first request for a sprite).
  bool drawn() const { return built_; }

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

  // A piece of the sheet's content: a symbol's element, with the ids it holds and names.
  struct Piece {
    std::string text;
    std::vector<std::string> names;  // ids referred to by href="#..." or url(#...)
  };

  // Separates the symbols from what they share.
  void Split();
  // Lays out and draws the pages, once.
  void Build();
  // Draws each placed symbol into its page; throws ContentError when one cannot be drawn.
  void DrawSymbols(const std::vector<Placed>& items) const;
  void DrawSymbol(const Placed& it, Texture& page) const;
  // The document that draws one symbol alone onto a surface of `w` x `h` pixels.
  std::string SymbolDocument(const SymbolBox& symbol, int w, int h) const;

  std::string file_;
  std::string svg_;
  std::string rootNamespaces_;                // xmlns:* of the sheet's root element
  std::string inner_;                         // the sheet's content inside its root element
  std::string common_;                        // that content less its symbols: styles, gradients, patterns, filters
  std::vector<std::string> commonNames_;      // ids that the common part refers to
  std::map<std::string, Piece> pieces_;       // by symbol id
  std::map<std::string, std::string> owner_;  // an id inside a symbol -> that symbol's id
  float density_ = 1;
  bool built_ = false;
  std::vector<SymbolBox> symbols_;
  std::set<std::string> ids_;
  std::map<std::string, Entry> entries_;
  std::vector<std::shared_ptr<Texture>> pages_;
  std::vector<std::vector<Placed>> placed_;  // by page: what is drawn where on it
};

}  // namespace oj
