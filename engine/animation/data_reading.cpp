/*
 * Shape checks for content readers: a node of the wrong kind or a map with an unlisted key throws,
 * so code after a call can rely on the shape.
 */
#include "engine/animation/data_reading.h"

#include <algorithm>

namespace oj::data_reading {

void CheckKeys(const DataNode& n, std::initializer_list<const char*> allowed, const char* what) {
  if (!n.IsMap()) ThrowBadValue(n, what);
  for (auto& [k, v] : n.map)
    if (std::find_if(allowed.begin(), allowed.end(), [&](const char* a) { return k == a; }) == allowed.end())
      throw ContentError(v, std::string("unknown key '") + k + "' in " + what);
}

const std::string& Text(const DataNode& n, const char* what) {
  if (!n.IsScalar()) ThrowBadValue(n, what);
  return n.scalar;
}

}  // namespace oj::data_reading
