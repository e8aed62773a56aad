#pragma once
// The window's empty places and the fixed panes that replace them, listed in the same order. A
// pane dropped within a place's catch box is taken by the first such place still free.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace oj {

class Level40_MultiPosition : public Behaviour {
 public:
  DESCRIBE(Level40_MultiPosition, Behaviour, Required(trfOn, trfOff), Optional(hixBox, EventDone))

  // Takes a pane at this world position: the hammer strikes the place, which shows its fixed
  // pane. False when no free place is near enough.
  bool Check(Vec3 position);

  std::vector<Ref<Transform>> trfOn;   // the free places
  std::vector<Ref<Transform>> trfOff;  // the fixed pane of each place, hidden until then
  Vec2 hixBox{0.5f, 0.5f};             // half-width and half-height of a place's catch box
  Event<> EventDone;                   // the last place is filled

 protected:
  void Awake() override;
};

}  // namespace oj
