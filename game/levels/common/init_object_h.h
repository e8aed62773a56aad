#pragma once
// Something that pops out of its parent (a box): hidden at scale 0 from the start, it is sent to
// its parent's origin and grows back to full size on its way to its resting place when its owner
// calls MoveObjectToPosition. The object is a child of what it pops out of, so that its local
// origin is the opening.
#include "engine/core/behaviour.h"

namespace oj {

class InitObject_H : public Behaviour {
 public:
  DESCRIBE(InitObject_H, Behaviour, Calls(MoveObjectToPosition))

  static constexpr float kPopSeconds = 0.2f;

  // From the parent's origin to the resting place, growing from nothing to full size.
  void MoveObjectToPosition();

  Vec2 currentPosition{0, 0};  // the resting local position, taken when the scene starts

 protected:
  void Start() override;

 private:
  void Record();
  bool recorded_ = false;
};

}  // namespace oj
