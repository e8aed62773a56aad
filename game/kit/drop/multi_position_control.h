#pragma once
// Snap points, each with an angle, that a drag item can snap to.
#include <vector>

#include "engine/core/behaviour.h"

namespace oj {

class MultiPositionControl : public Behaviour {
 public:
  DESCRIBE(MultiPositionControl, Behaviour, Optional(localPositions, rotates, IsRemove))

  // Finds a point within `radius` of `position` on x and on y (a square window, bounds
  // included, z ignored). When several match, the last in list order wins, not the nearest.
  // On a match `result` and `rotate` take the point and its angle (and with IsRemove the point
  // is used up); without one `result` keeps what the caller passed in and `rotate` is 0.
  bool GetPositionByDistance(Vec3 position, float radius, float& rotate, Vec3& result);
  // Removes and returns the first point; (0, 0, 0) when none is left.
  Vec3 GetPosition();
  std::vector<Vec3>& GetLocalPositions() { return localPositions; }

  std::vector<Vec3> localPositions;  // snap points in the moving item's parent space
  std::vector<float> rotates;        // z angle in degrees for the point of the same index
  bool IsRemove = false;             // a point is used once
};

}  // namespace oj
