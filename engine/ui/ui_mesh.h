#pragma once
// The geometry that the canvas draws, independent of the graphics library: triangles with
// texture coordinates and colours in screen pixels (origin top left), in draw order, each
// item with the clip rectangle of the masks above it.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"

namespace oj {

class Graphic;
class Font;

struct UiVertex {
  Vec2 position{0, 0};  // screen pixels, origin top left
  Vec2 uv{0, 0};        // texture coordinates, origin top left
  Color color;
};

// One glyph of a text: the drawing module rasterises it (through the font's own cache) and
// fills the quad; `outline` > 0 asks for the outlined form, drawn behind the fill.
struct UiGlyph {
  char32_t codepoint = 0;
  int pixelSize = 0;    // the font size in screen pixels
  float outline = 0;    // outline width in screen pixels
  Vec2 origin{0, 0};    // the pen position on the baseline, screen pixels, origin top left
  UiVertex corners[4];  // the glyph's box: top left, top right, bottom right, bottom left
};

struct UiDrawItem {
  const Graphic* source = nullptr;
  const void* texture = nullptr;   // the sprite's texture; null for untextured fills and text
  const Font* font = nullptr;      // set for text
  std::vector<UiVertex> vertices;  // triangles, three vertices each
  std::vector<UiGlyph> glyphs;     // text
  std::optional<UiRect> clip;      // screen pixels, origin top left
  int canvasOrder = 0;
};

struct UiDrawList {
  std::vector<UiDrawItem> items;
  int screenWidth = 0, screenHeight = 0;
  int QuadCount() const;
};

// Builds geometry in a graphic's own space (canvas units around its pivot) and maps it to the
// screen through the object's world matrix.
class UiMeshBuilder {
 public:
  UiMeshBuilder(UiDrawItem& item, const Mat4& localToWorld, float screenHeight, Color tint)
      : item_(item), matrix_(localToWorld), screenHeight_(screenHeight), tint_(tint) {}

  // A quad over `r` with texture coordinates `uv` (u0, v0 at the bottom left; u1, v1 top right).
  void Quad(const UiRect& r, Vec4 uv, Color c);
  void Triangle(Vec2 a, Vec2 b, Vec2 c, Vec2 uva, Vec2 uvb, Vec2 uvc, Color color);
  Vec2 ToScreen(Vec2 local) const;
  // A glyph whose box and pen position are in the graphic's own space.
  void Glyph(UiGlyph g, const UiRect& box, Vec2 origin, Color c);
  // Screen pixels per unit of the graphic's own space.
  float pixelScale() const;
  float screenHeight() const { return screenHeight_; }
  Color tint() const { return tint_; }

 private:
  UiDrawItem& item_;
  Mat4 matrix_;
  float screenHeight_;
  Color tint_;
};

}  // namespace oj
