#include "game/levels/common/level71_drag_drop_one_to_many_target_h.h"
