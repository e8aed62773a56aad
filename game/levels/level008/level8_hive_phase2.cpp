// The hive of the garden phase. Bees know it by its collider's tag, "Hive"; the component marks
// the object in the scene and does nothing itself.
#include "engine/core/behaviour.h"

namespace oj {

class Level8_Hive_Phase2 : public Behaviour {
 public:
  DESCRIBE(Level8_Hive_Phase2, Behaviour)
};

}  // namespace oj
