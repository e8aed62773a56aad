#pragma once
// Checks shared by the readers of animation content (clips, controllers, skeletons): each refuses
// what it cannot take with the node's file and line and a word for what was expected.
#include <initializer_list>
#include <string>

#include "engine/core/data.h"
#include "engine/core/reflect.h"

namespace oj::data_reading {

// A map whose keys are all among `allowed`; `what` names it in the refusal ("a curve").
void CheckKeys(const DataNode& n, std::initializer_list<const char*> allowed, const char* what);
// The text of a scalar.
const std::string& Text(const DataNode& n, const char* what);

}  // namespace oj::data_reading
