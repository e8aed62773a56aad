#pragma once
// A piece of clothing of level 79: level 71's thing to put away, which waits in the bag, hidden
// and untouchable, until the bag hands it out; it then flies to its rest pose, which is stored
// with the scene.
#include "game/levels/common/level71_drag_drop_one_to_many_target_h.h"

namespace oj {

class Level79_DragDropOneToManyTarget_H : public Level71_DragDropOneToManyTarget_H {
 public:
  DESCRIBE(Level79_DragDropOneToManyTarget_H, Level71_DragDropOneToManyTarget_H, Calls(UpdateReferences))

  Level79_DragDropOneToManyTarget_H() { bakedRest = true; }

  // Editing: stores the rest pose from where the piece is placed in the scene.
  void UpdateReferences() { BakeRest(); }
};

}  // namespace oj
