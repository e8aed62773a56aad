/*
 * Looks up snap points by a square window or hands them out in list order, using them up as it
 * goes.
 */
#include "game/kit/drop/multi_position_control.h"

#include <cmath>

namespace oj {

bool MultiPositionControl::GetPositionByDistance(Vec3 position, float radius, float& rotate, Vec3& result) {
  rotate = 0;
  int match = -1;
  for (size_t i = 0; i < localPositions.size(); ++i) {
    const Vec3& p = localPositions[i];
    if (std::abs(position.x - p.x) <= radius && std::abs(position.y - p.y) <= radius) {
      result = p;
      // A point without an angle of its own (a short list in the scene) snaps straight.
      rotate = i < rotates.size() ? rotates[i] : 0.0f;
      match = static_cast<int>(i);
    }
  }
  if (match < 0) return false;
  // Removal waits until the search is over, so match still names the right index. The angle goes
  // with its point; if there are three points and two angles, taking index 2 removes the point
  // alone.
  if (IsRemove) {
    localPositions.erase(localPositions.begin() + match);
    if (static_cast<size_t>(match) < rotates.size()) rotates.erase(rotates.begin() + match);
  }
  return true;
}

Vec3 MultiPositionControl::GetPosition() {
  if (localPositions.empty()) return {0, 0, 0};
  Vec3 p = localPositions.front();
  localPositions.erase(localPositions.begin());
  return p;
}

}  // namespace oj
