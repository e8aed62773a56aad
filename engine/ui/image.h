#pragma once
// A sprite (or a plain fill) drawn over a rectangle.
//
//   Image: {sprite: ui/button-green, type: Sliced, color: "#ffffff"}
//   Image: {sprite: ui/ring, type: Filled, fillMethod: Radial360, fillOrigin: Top, fillAmount: 0.25}
//
// type: Simple stretches the sprite over the rectangle (or fits it inside, keeping its shape,
//   with preserveAspect); Sliced keeps the sprite's nine-slice borders at their size and
//   stretches the middle (borders shrink together when the rectangle is smaller than they are);
//   Filled shows the part `fillAmount` (0..1) of it.
// fillMethod: Horizontal (from fillOrigin Left or Right), Vertical (from Bottom or Top) or
//   Radial360 (a sweep starting at fillOrigin, clockwise unless fillClockwise is false).
#include <memory>

#include "engine/ui/graphic.h"

namespace oj {

class Sprite;

OJ_ENUM(ImageType, Simple, Sliced, Filled)
OJ_ENUM(FillMethod, Horizontal, Vertical, Radial360)
OJ_ENUM(FillOrigin, Left, Right, Bottom, Top)

class Image : public Graphic {
  DESCRIBE(Image, Graphic, Optional(sprite, type, preserveAspect, fillMethod, fillOrigin, fillAmount, fillClockwise))

  std::shared_ptr<Sprite> GetSprite() const { return sprite; }
  void SetSprite(std::shared_ptr<Sprite> s);
  float GetFillAmount() const { return fillAmount; }
  void SetFillAmount(float amount);
  void SetType(ImageType t);
  // Sizes the rectangle to the sprite's own size in pixels.
  void SetNativeSize();

  void Populate(UiMeshBuilder& mesh, UiDrawItem& item) const override;

  std::shared_ptr<Sprite> sprite;  // none: a plain fill in `color`
  ImageType type = ImageType::Simple;
  bool preserveAspect = false;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  float fillAmount = 1;  // 0..1
  bool fillClockwise = true;

 private:
  void Simple(UiMeshBuilder& mesh, const UiRect& r, Vec4 uv, Color c) const;
  void Sliced(UiMeshBuilder& mesh, const UiRect& r, Vec4 uv, Color c) const;
  void Filled(UiMeshBuilder& mesh, const UiRect& r, Vec4 uv, Color c) const;
};

}  // namespace oj
