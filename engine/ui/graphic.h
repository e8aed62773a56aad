#pragma once
// Base of what a canvas draws (images, texts). A graphic is drawn in hierarchy order under its
// canvas (later siblings over earlier ones, children over their parent) and, when
// `raycastTarget` is set, takes pointer hits over its rectangle.
//
//   color: "#ffffff" or [r, g, b, a]    tint, multiplied by the alpha of canvas groups above
//   raycastTarget: true                  false lets hits pass to what is behind
//   material: shine                      drawn through this material's shader (a shared asset)
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/render/material.h"
#include "engine/ui/ui_mesh.h"

namespace oj {

class RectTransform;
class Canvas;

class Graphic : public Component {
  DESCRIBE(Graphic, Component, Optional(color, raycastTarget, material))

  Color GetColor() const { return color; }
  void SetColor(Color c);
  void SetAlpha(float a) { SetColor(color.WithAlpha(a)); }
  RectTransform* rectTransform() const;
  Canvas* canvas() const;

  // Appends the graphic's geometry (the tint already carries the canvas groups' alpha).
  virtual void Populate(UiMeshBuilder& mesh, UiDrawItem& item) const = 0;
  // Whether a point in the graphic's own space hits it (inside its rectangle by default).
  virtual bool HitsLocal(Vec2 local) const;

  Color color = Color::White();
  bool raycastTarget = true;
  std::shared_ptr<Material> material;  // none: the plain sprite shader

 protected:
  void MarkChanged() const;
};

}  // namespace oj
