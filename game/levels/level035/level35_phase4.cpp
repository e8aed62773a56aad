// The blender and its lid in the last phase: the phase is made of kit items, and these mark
// the two objects for the scene; they do nothing of their own.
#include "engine/core/behaviour.h"

namespace oj {

class Level35_Phase4_Blender : public Behaviour {
 public:
  DESCRIBE(Level35_Phase4_Blender, Behaviour)
};

class Level35_Phase4_Lid : public Behaviour {
 public:
  DESCRIBE(Level35_Phase4_Lid, Behaviour)
};

}  // namespace oj
