#include "engine/input/draw_order.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"

namespace oj {

namespace {

DrawnOverRanking& Ranking() {
  static DrawnOverRanking ranking;
  return ranking;
}

// Scene index, root index, then the sibling index at each level down.
std::vector<int> HierarchyKey(const GameObject& o) {
  std::vector<int> key;
  for (const Transform* t = &o.transform(); t; t = t->parent()) key.push_back(t->GetSiblingIndex());
  const auto& scenes = o.engine().scenes();
  int scene = -1;
  for (size_t i = 0; i < scenes.size(); ++i)
    if (scenes[i].get() == &o.scene()) scene = static_cast<int>(i);
  key.push_back(scene);
  std::reverse(key.begin(), key.end());
  return key;
}

}  // namespace

void SetDrawnOverRanking(DrawnOverRanking ranking) { Ranking() = std::move(ranking); }

bool IsLaterInHierarchy(const GameObject& a, const GameObject& b) { return HierarchyKey(a) > HierarchyKey(b); }

bool IsDrawnOver(const GameObject& a, const GameObject& b) {
  if (Ranking()) return Ranking()(a, b);
  return IsLaterInHierarchy(a, b);
}

}  // namespace oj
