/*
 * Finds the canvas at the top of a tree, takes the scale from its CanvasScaler, and keeps the
 * UiSystem's register in step with enabling and disabling.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace oj {

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  auto* scaler = root->gameObject().GetComponent<CanvasScaler>();
  return scaler ? scaler->scaleFactor() : 1.0f;
}

Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  // Climbs to the very top instead of stopping at the first hit: with canvas C inside B inside A,
  // C gets A.
  for (Transform* p = transform().parent(); p; p = p->parent())
    if (auto* c = p->gameObject().GetComponent<Canvas>()) root = c;
  return root;
}

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

void Canvas::SetSortOrder(int order) {
  sortOrder = order;
  engine().MarkVisualChange();
}

void Canvas::OnEnable() {
  engine().system<UiSystem>().Register(this);
  engine().MarkVisualChange();
}

void Canvas::OnDisable() {
  engine().system<UiSystem>().Unregister(this);
  engine().MarkVisualChange();
}

}  // namespace oj
