// A straight string between two objects, redrawn every frame.
#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/render/line_renderer.h"

namespace oj {

class RopeRenderer : public Behaviour {
 public:
  DESCRIBE(RopeRenderer, Behaviour, Required(lineRenderer, startPoint, endPoint), Optional(segmentCount),
           Calls(OnRenderLine))

  // Lays `segmentCount` evenly spaced points from start to end. The line is sized first, and a
  // count below 2 has no spacing, so it changes nothing.
  void OnRenderLine() {
    if (segmentCount < 2) return;
    lineRenderer->SetPositionCount(segmentCount);
    const Vec3 a = startPoint->position(), b = endPoint->position();
    for (int i = 0; i < segmentCount; ++i) {
      float t = std::clamp(static_cast<float>(i) / static_cast<float>(segmentCount - 1), 0.0f, 1.0f);
      lineRenderer->SetPosition(i, a + (b - a) * t);
    }
  }

  Ref<LineRenderer> lineRenderer;
  Ref<Transform> startPoint;
  Ref<Transform> endPoint;
  int segmentCount = 2;  // points laid by OnRenderLine

 protected:
  void Start() override { lineRenderer->SetPositionCount(2); }
  void Update() override {
    if (lineRenderer->positionCount() < 2) lineRenderer->SetPositionCount(2);
    lineRenderer->SetPosition(0, startPoint->position());
    lineRenderer->SetPosition(1, endPoint->position());
  }
};

}  // namespace oj
