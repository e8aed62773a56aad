// Two developer probes: the long-screen test on the Space key, and a sketch of a sagging rope
// drawn between two points.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/input/input.h"
#include "engine/render/line_renderer.h"
#include "game/shell/module.h"

namespace oj {

class Tester : public Behaviour {
 public:
  DESCRIBE(Tester, Behaviour)

 protected:
  void Update() override {
    Input* input = engine().findSystem<Input>();
    if (input && input->GetKeyDown("Space")) LogError(Module::CheckLongScreen() ? "True" : "False");
  }
};

class Tester2 : public Behaviour {
 public:
  DESCRIBE(Tester2, Behaviour, Optional(startPoint, endPoint, segmentCount, ropeSag), Calls(UpdateRope))

  void UpdateRope() {
    ropePositions.clear();
    if (!startPoint || !endPoint || segmentCount < 2) return;  // a rope needs its two ends
    Vec3 a = startPoint->position(), b = endPoint->position();
    for (int i = 0; i < segmentCount; ++i) {
      float t = std::clamp(static_cast<float>(i) / static_cast<float>(segmentCount - 1), 0.0f, 1.0f);
      Vec3 p = a + (b - a) * t;
      p.y -= ropeSag * std::sin(std::numbers::pi_v<float> * t);
      ropePositions.push_back(p);
    }
    if (lineRenderer) lineRenderer->SetPositions(ropePositions);
  }

  Ref<Transform> startPoint;
  Ref<Transform> endPoint;
  int segmentCount = 10;
  float ropeSag = 2;  // units the middle hangs below the straight line
  Ref<LineRenderer> lineRenderer;
  std::vector<Vec3> ropePositions;

 protected:
  void Start() override {
    lineRenderer = gameObject().GetComponent<LineRenderer>();
    if (lineRenderer) lineRenderer->SetPositionCount(segmentCount);
  }
  void Update() override { UpdateRope(); }
};

}  // namespace oj
