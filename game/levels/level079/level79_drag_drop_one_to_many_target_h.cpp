#include "game/levels/level079/level79_drag_drop_one_to_many_target_h.h"
