#pragma once
// Draws a sprite around its object's pivot: tinted, flipped about the pivot, simple or sliced
// (nine parts; the sprite's border keeps its size while `size` stretches the middle).
#include <memory>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace oj {

OJ_ENUM(SpriteDrawMode, Simple, Sliced)

class SpriteRenderer : public Renderer {
  DESCRIBE(SpriteRenderer, Renderer, Optional(sprite, color, flipX, flipY, drawMode, size))

  void SetSprite(std::shared_ptr<Sprite> s);
  void SetColor(Color c);
  void SetAlpha(float a) { SetColor(color.WithAlpha(a)); }
  void SetFlipX(bool on);
  void SetFlipY(bool on);
  void SetDrawMode(SpriteDrawMode m);
  void SetSize(Vec2 s);

  // The drawn size in units: `size` when sliced (the sprite's own when zero), else the sprite's.
  Vec2 drawnSize() const;
  // The drawn box around the pivot in the object's own units; empty without a sprite.
  Bounds localBounds() const;
  Bounds bounds() const override;
  void Draw(DrawList& list) override;
  std::uint64_t VisualSignature() const override;

  std::shared_ptr<Sprite> sprite;  // nothing is drawn without one
  Color color = Color::White();    // tint
  bool flipX = false, flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vec2 size{0, 0};  // units, used when sliced
};

}  // namespace oj
