#pragma once
// The paints of the colour-mixing table: the three primaries in the tubes, the three mixes of
// two of them, and black, a mix with its missing primary.
#include "engine/core/reflect.h"

namespace oj {

OJ_ENUM(Level34ColorType, None, Red, Yellow, Blue, Orange, Green, Purple, Black)

}  // namespace oj
