#pragma once
// Two developer probes: the long-screen test on the Space key, and a sketch of a sagging rope
// drawn between two points.
#include <vector>

#include "engine/render/line_renderer.h"

namespace oj {

class Tester : public Behaviour {
 public:
  DESCRIBE(Tester, Behaviour)

 protected:
  void Update() override;
};

class Tester2 : public Behaviour {
 public:
  DESCRIBE(Tester2, Behaviour, Optional(startPoint, endPoint, segmentCount, ropeSag), Calls(UpdateRope))

  // Points from the start to the end point, lowered by ropeSag x sin(pi t); handed to the line.
  void UpdateRope();

  Ref<Transform> startPoint;
  Ref<Transform> endPoint;
  int segmentCount = 10;
  float ropeSag = 2;  // units the middle hangs below the straight line
  Ref<LineRenderer> lineRenderer;
  std::vector<Vec3> ropePositions;

 protected:
  void Start() override;
  void Update() override { UpdateRope(); }
};

}  // namespace oj
