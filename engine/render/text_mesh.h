#pragma once
// Text drawn in the world: one line or several (split at "\n"), in the game's fonts, tinted,
// aligned and anchored on its object's position.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/text_anchor.h"

typedef struct _TTF_Font TTF_Font;

namespace oj {

OJ_ENUM(TextAlignment, Left, Center, Right)

class TextMesh : public Renderer {
  DESCRIBE(TextMesh, Renderer, Optional(text, fontSize, color, alignment, anchor))

  void SetText(std::string t);
  void SetColor(Color c);
  void SetFontSize(float size);

  // Size of the drawn text in units (zero before it is first laid out or when empty).
  Vec2 textSize();
  Bounds bounds() const override;
  void Draw(DrawList& list) override;
  std::uint64_t VisualSignature() const override;

  std::string text;
  float fontSize = 48;  // line height in design pixels (100 = one unit)
  Color color = Color::White();
  TextAlignment alignment = TextAlignment::Center;  // of the lines among themselves
  TextAnchor anchor = TextAnchor::MiddleCenter;     // where the object's position sits on the text

 private:
  // Places the glyphs again when the text changed.
  void Layout() const;
  Vec2 Corner() const;  // lower left of the text, object units

  struct Pen {
    char32_t codepoint;
    Vec2 at;  // pen position on the baseline, font pixels from the text's lower left
  };
  // The laid-out text, remade when what it shows changes (also from const bounds()); the
  // glyphs themselves live in the shared glyph cache.
  mutable std::vector<Pen> pens_;
  mutable TTF_Font* font_ = nullptr;
  mutable float unitsPerPixel_ = 0;
  mutable Vec2 size_{0, 0};
  mutable std::string laidText_;
  mutable float laidSize_ = -1, laidDensity_ = -1;
  mutable TextAlignment laidAlign_ = TextAlignment::Center;
};

}  // namespace oj
