#pragma once
// A drop slot that remembers being taken. Nothing frees a slot again during the level. A slot
// that shows something of its own when taken overrides SetHasItem and calls this one.
#include "engine/core/behaviour.h"

namespace oj {

class TransformTargetDrop : public Behaviour {
 public:
  DESCRIBE(TransformTargetDrop, Behaviour)

  bool HasItem() const { return hasItem; }
  virtual void SetHasItem() { hasItem = true; }
  // The sorting order of the slot's own sprite, read at each call (0 without one): a placed
  // item takes it.
  int LayerDrop() const;

 protected:
  void Awake() override { hasItem = false; }

 private:
  bool hasItem = false;
};

}  // namespace oj
