// A marker of collected levels; nothing reads it.
#include "engine/core/behaviour.h"

namespace oj {

class CollectLevel : public Behaviour {
 public:
  DESCRIBE(CollectLevel, Behaviour, Optional(IsCollect))
  bool IsCollect = false;

 protected:
  void Start() override { IsCollect = false; }
};

}  // namespace oj
