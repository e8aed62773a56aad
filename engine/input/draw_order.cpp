/*
 * Answers which of two objects lies on top: two different running renderers are compared by
 * CompareDrawOrder, and other cases fall back to comparing hierarchy paths as integer vectors.
 */
#include "engine/input/draw_order.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/draw_order.h"
#include "engine/render/renderer.h"

namespace oj {

namespace {

// Scene index, root index, then the sibling index at each level down.
std::vector<int> HierarchyKey(const GameObject& o) {
  std::vector<int> key;
  for (const Transform* t = &o.transform(); t; t = t->parent()) key.push_back(t->GetSiblingIndex());
  const auto& scenes = o.engine().scenes();
  int scene = -1;
  for (size_t i = 0; i < scenes.size(); ++i)
    if (scenes[i].get() == &o.scene()) scene = static_cast<int>(i);
  key.push_back(scene);
  // The walk goes from the object up to its root, so reversing puts the scene first; vector
  // comparison then ranks a parent {0, 2} below its child {0, 2, 0}.
  std::reverse(key.begin(), key.end());
  return key;
}

const Renderer* DrawingRenderer(const GameObject& o) {
  for (const Renderer* r : o.GetComponents<Renderer>())
    if (r->isActiveAndEnabled()) return r;
  return nullptr;
}

}  // namespace

bool IsLaterInHierarchy(const GameObject& a, const GameObject& b) { return HierarchyKey(a) > HierarchyKey(b); }

bool IsDrawnOver(const GameObject& a, const GameObject& b) {
  const Renderer* ra = DrawingRenderer(a);
  const Renderer* rb = DrawingRenderer(b);
  // A result of 0 gives false without trying the hierarchy.
  if (ra && rb && ra != rb) return CompareDrawOrder(*ra, *rb) > 0;
  return IsLaterInHierarchy(a, b);
}

}  // namespace oj
