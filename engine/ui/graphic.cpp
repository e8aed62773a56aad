/*
 * Shared behaviour of drawable UI components: a tint change is reported to the current engine, if
 * there is one, and hit tests use the object's rectangle, missing when there is none.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace oj {

void Graphic::SetColor(Color c) {
  color = c;
  MarkChanged();
}

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

bool Graphic::HitsLocal(Vec2 local) const {
  RectTransform* rt = rectTransform();
  return rt && rt->rect().Contains(local);
}

void Graphic::MarkChanged() const {
  if (Engine::HasCurrent()) Engine::Current().MarkVisualChange();
}

}  // namespace oj
