#pragma once
// A food of the chopping level (a tomato, a cucumber, an onion: one class whatever the food):
// dragged onto the free chopping board it lies there at its own spot and angle and waits for
// the knife; cut, it gives way to its pieces and counts.
#include <vector>

#include "game/kit/drag/idrag_drop_item.h"

namespace oj {

// Defined in level4_knife.h, which files including this one include as well.
class Level4_Knife;

class Level4_Tomato : public IDragDropItem {
 public:
  DESCRIBE(Level4_Tomato, IDragDropItem, Required(knife), Optional(rotate, trfOnDone))

  void OnUpTrue() override;
  void OnUpFalse() override;
  // The knife's slice has gone through: the pieces show, the food goes and counts.
  void OnSliced();

  float rotate = 0;                       // degrees about z, the food's angle on the board
  std::vector<Ref<Transform>> trfOnDone;  // the cut pieces, shown when the slice ends
  Ref<Level4_Knife> knife;

 protected:
  void Start() override { StartAndSubscribe(); }
};

}  // namespace oj
