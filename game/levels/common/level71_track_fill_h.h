#pragma once
// A tracker that celebrates: when the last of its items has been placed it shows `vfx` and
// reports itself done a second of game time later (DoneLevel, called by name).
#include "engine/core/object.h"
#include "game/kit/item/tracker.h"

namespace oj {

class Level71_TrackFill_H : public Tracker {
 public:
  DESCRIBE(Level71_TrackFill_H, Tracker, Optional(vfx))

  Level71_TrackFill_H() { ending = TrackerEnding::EffectThenDoneLevel; }

  // `item` has been placed.
  void TrackFill(ItemGame* item) { RemoveItem(item); }

  Ref<GameObject> vfx;  // hidden until the list empties

 protected:
  void Start() override;
};

}  // namespace oj
