// The broken-vase level's own component: it marks the level as one in which wrong moves give
// feedback and does nothing itself, neither at the start nor on any frame.
#include "engine/core/behaviour.h"

namespace oj {

class Level28_ReduceLive : public Behaviour {
 public:
  DESCRIBE(Level28_ReduceLive, Behaviour)

 protected:
  void Start() override {}
  void Update() override {}
};

}  // namespace oj
