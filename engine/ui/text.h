#pragma once
// Text drawn in a rectangle: wrapped, aligned, optionally outlined, with colour tags.
//
//   Text: {text: "Well done!", font: quicksand, fontSize: 72, alignment: MiddleCenter,
//          color: "#5a3a22", outlineColor: "#ffffff", outlineWidth: 4}
//   Text: {text: "<color=#ff0000>3</color> stars", bestFit: true, minSize: 24, maxSize: 80}
//
// fontSize is in canvas units; lineSpacing multiplies the font's own line height; wrap false
// keeps each line whole however long; bestFit picks the largest size from minSize to maxSize
// at which the text fits the rectangle. richText false shows tags as written. The font defaults
// to Quicksand; the localisation sets noto-cjk for Korean and Japanese.
#include <memory>
#include <string>

#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace oj {

class Text : public Graphic {
  DESCRIBE(Text, Graphic,
           Optional(text, font, fontSize, alignment, lineSpacing, wrap, richText, bestFit, minSize, maxSize,
                    outlineColor, outlineWidth))

  void SetText(std::string t);
  void SetFont(std::shared_ptr<Font> f);
  void SetFontSize(int size);
  void SetAlignment(TextAnchor a);

  // The layout for the current rectangle (kept until something that changes it changes).
  const TextLayout& Layout() const;
  // The size the text takes unwrapped.
  Vec2 PreferredSize() const;
  const Font* fontInUse() const;

  void Populate(UiMeshBuilder& mesh, UiDrawItem& item) const override;

  std::string text;
  std::shared_ptr<Font> font;  // none: Quicksand
  int fontSize = 40;           // canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  bool wrap = true;
  bool richText = true;
  bool bestFit = false;
  int minSize = 10;  // best fit, canvas units
  int maxSize = 40;
  Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 0;  // canvas units; 0 draws no outline

 private:
  TextSettings Settings() const;
  mutable TextLayout layout_;
  mutable std::string layoutKey_;
};

}  // namespace oj
