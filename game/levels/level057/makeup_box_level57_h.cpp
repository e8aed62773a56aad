// The make-up box: opened, everything in it pops out onto the table, all together.
#include <vector>

#include "engine/core/behaviour.h"
#include "game/levels/common/init_object_h.h"

namespace oj {

class MakeupBoxLevel57_H : public Behaviour {
 public:
  DESCRIBE(MakeupBoxLevel57_H, Behaviour, Optional(objects), Calls(InitObject))

  // Pops every object out, in list order; again from the box when called again.
  void InitObject() {
    for (Ref<InitObject_H>& o : objects)
      if (o) o->MoveObjectToPosition();
  }

  std::vector<Ref<InitObject_H>> objects;  // what the box holds, each a child of the box
};

}  // namespace oj
