#pragma once
// Text drawn in the world: one line or several (split at "\n"), in the game's fonts, tinted,
// aligned and anchored on its object's position.
#include <memory>
#include <string>

#include "engine/render/renderer.h"

namespace oj {

class Texture;

OJ_ENUM(TextAlignment, Left, Center, Right)
OJ_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter,
        LowerRight)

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
  // Draws the text onto its texture when it changed.
  void Layout() const;
  Vec2 Corner() const;  // lower left of the text, object units

  // The laid-out text, remade when what it shows changes (also from const bounds()).
  mutable std::shared_ptr<Texture> texture_;
  mutable Vec2 size_{0, 0};
  mutable std::string laidText_;
  mutable float laidSize_ = -1, laidDensity_ = -1;
  mutable TextAlignment laidAlign_ = TextAlignment::Center;
};

}  // namespace oj
