/*
 * Looks layers up by exact name in a fixed list whose positions are the indices, so inserting or
 * moving a name renumbers the layers after it.
 */
#include "engine/render/sorting_layer.h"

#include <algorithm>

namespace oj {

const std::vector<std::string>& SortingLayer::Names() {
  static const std::vector<std::string> names = {"Background", "Default", "Item", "Front", "New Layer 4", "UI"};
  return names;
}

int SortingLayer::Index(std::string_view name) {
  const auto& n = Names();
  auto it = std::find(n.begin(), n.end(), name);
  return it == n.end() ? -1 : static_cast<int>(it - n.begin());
}

// Must stay the place of "Default" in Names().
int SortingLayer::DefaultIndex() { return 1; }

}  // namespace oj
