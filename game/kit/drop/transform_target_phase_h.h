#pragma once
// A drop slot's companion that takes on the look of what is placed on it: the objects it lists
// are hidden when the scene starts and shown, in list order, once a drag item has been put on
// the slot. It sits beside the slot's TransformTargetDrop; the drag item that fills the slot
// finds it there and calls SetActiveItem right after taking the slot. Nothing hides them again.
#include <vector>

#include "engine/core/behaviour.h"

namespace oj {

class TransformTargetPhase_H : public Behaviour {
 public:
  DESCRIBE(TransformTargetPhase_H, Behaviour, Optional(_trfItems), Calls(SetActiveItem))

  // Shows every listed object; calling it again changes nothing.
  void SetActiveItem();

  std::vector<Ref<Transform>> _trfItems;  // the objects that stand for the placed item

 protected:
  void Start() override;

 private:
  bool shown_ = false;
};

}  // namespace oj
