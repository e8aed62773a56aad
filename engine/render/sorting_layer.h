#pragma once
// The named sorting layers, drawn in this fixed order (back to front):
//   Background, Default, Item, Front, New Layer 4, UI
// Within a layer renderers sort by order, then by z (larger z further back).
#include <string>
#include <string_view>
#include <vector>

namespace oj {

class SortingLayer {
 public:
  static const std::vector<std::string>& Names();
  // The layer's place in the list, or -1 when there is no layer of that name.
  static int Index(std::string_view name);
  static int DefaultIndex();
};

}  // namespace oj
