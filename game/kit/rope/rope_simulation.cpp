// A rope sagging between two transforms, recomputed every frame: its ends sit on the two
// transforms and its middle hangs lowest, by `ropeSag`.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/line_renderer.h"

namespace oj {

class RopeSimulation : public Behaviour {
 public:
  DESCRIBE(RopeSimulation, Behaviour, Required(startPoint, endPoint), Optional(segmentCount, ropeSag))

  Ref<Transform> startPoint;
  Ref<Transform> endPoint;
  int segmentCount = 10;  // line points; at least 2
  float ropeSag = 2;      // units the middle hangs below the straight line
  Ref<LineRenderer> lineRenderer;
  std::vector<Vec3> ropePositions;

 protected:
  void Start() override {
    lineRenderer = gameObject().GetComponent<LineRenderer>();
    if (lineRenderer) lineRenderer->SetPositionCount(segmentCount);
  }
  void Update() override {
    ropePositions.clear();
    if (segmentCount < 2 || !lineRenderer) return;
    const Vec3 a = startPoint->position(), b = endPoint->position();
    for (int i = 0; i < segmentCount; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(segmentCount - 1);
      Vec3 p = a + (b - a) * std::clamp(t, 0.0f, 1.0f);
      p.y -= std::sin(std::numbers::pi_v<float> * t) * ropeSag;
      ropePositions.push_back(p);
    }
    lineRenderer->SetPositions(ropePositions);
  }
};

}  // namespace oj
