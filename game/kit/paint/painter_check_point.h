#pragma once
// One invisible checkpoint of a painting grid: explored once a held brush passes over it.
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/signal.h"

namespace oj {

class PainterCheckPoint : public Behaviour {
 public:
  DESCRIBE(PainterCheckPoint, Behaviour)

  // Marks the checkpoint and reports its world x and y, only while the brush is held down.
  void ExploreNode() {
    if (isExplored || !CheckHasPainterDelegate || !CheckHasPainterDelegate()) return;
    isExplored = true;
    Vec3 p = position();
    CheckPointValueChangedDelegate.Raise(Vec2{p.x, p.y});
  }
  void ResetCheckPoint() { isExplored = false; }
  bool IsExplored() const { return isExplored; }

  Signal<Vec2> CheckPointValueChangedDelegate;    // receives the checkpoint's world x and y
  std::function<bool()> CheckHasPainterDelegate;  // whether a brush is held down
  bool isExplored = false;

 protected:
  void Awake() override { isExplored = false; }
};

}  // namespace oj
