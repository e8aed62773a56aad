/*
 * Logs the long-screen test as an error line when Space goes down, and each frame recomputes a
 * rope's points for a line renderer on the same object.
 */
#include "diagnostics/testers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/input/input.h"
#include "game/shell/module.h"

namespace oj {

void Tester::Update() {
  Input* input = engine().findSystem<Input>();
  if (input && input->GetKeyDown("Space")) LogError(Module::CheckLongScreen() ? "True" : "False");
}

void Tester2::Start() {
  lineRenderer = gameObject().GetComponent<LineRenderer>();
  if (lineRenderer) lineRenderer->SetPositionCount(segmentCount);
}

void Tester2::UpdateRope() {
  ropePositions.clear();
  if (!startPoint || !endPoint || segmentCount < 2) return;  // a rope needs its two ends
  Vec3 a = startPoint->position(), b = endPoint->position();
  for (int i = 0; i < segmentCount; ++i) {
    // segmentCount counts points, so the last index gives t = 1; the check above keeps the divisor
    // from being 0.
    float t = std::clamp(static_cast<float>(i) / static_cast<float>(segmentCount - 1), 0.0f, 1.0f);
    Vec3 p = a + (b - a) * t;
    // With ropeSag 2, t = 0.5 lowers the point by 2.
    p.y -= ropeSag * std::sin(std::numbers::pi_v<float> * t);
    ropePositions.push_back(p);
  }
  if (lineRenderer) lineRenderer->SetPositions(ropePositions);
}

}  // namespace oj
