// A component without fields or behaviour that some scenes carry.
#include "engine/core/behaviour.h"

namespace oj {

class PersistentScreenshotToSprite : public Behaviour {
 public:
  DESCRIBE(PersistentScreenshotToSprite, Behaviour)
};

}  // namespace oj
