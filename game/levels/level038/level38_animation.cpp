// The snowman level's own component: it sits on the snowman and does nothing; everything the
// level does comes from the kit's drag items.
#include "engine/core/behaviour.h"

namespace oj {

class Level38_Animation : public Behaviour {
 public:
  DESCRIBE(Level38_Animation, Behaviour)
};

}  // namespace oj
