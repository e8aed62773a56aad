#pragma once
// Where text sits in its box (UI text) or on its object's position (world text).
#include "engine/core/reflect.h"

namespace oj {

OJ_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter,
        LowerRight)

}  // namespace oj
