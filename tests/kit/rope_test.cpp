// Ropes, the string line and the balloon.
#include "engine/render/line_renderer.h"
#include "tests/kit/kit_fixture.h"

namespace oj::test {
namespace {

class RopeTest : public KitTest {};

// Four points make three segments, and two links for each give 3 x 2 = 6 line positions.
TEST_F(RopeTest, RopeBuildsTwoLinksPerSegmentAndDrawsThroughThem) {
  GameObject& root = Load(R"(
name: root
LineRenderer: {}
Rope: {points: [a, b, c, d]}
children:
  - {name: a, at: [0, 0]}
  - {name: b, at: [1, 0]}
  - {name: c, at: [2, 1]}
  - {name: d, at: [3, 1]}
)");
  auto* line = root.GetComponent<LineRenderer>();
  EXPECT_EQ(line->positionCount(), 6);
  Steps(1);
  EXPECT_NEAR(line->GetPosition(0).z, 0.2f, 1e-4) << "each segment starts in front of its point";
  EXPECT_NEAR(line->GetPosition(5).x, 3, 1e-4);
  // Positions come in pairs: segment b-c owns 2 and 3, segment c-d owns 4 and 5. Moving c must
  // therefore shift both 3, the end of one segment, and 4, the start of the next.
  root.Find("c")->transform().SetPosition({2, 4, 0});
  Steps(1);
  EXPECT_NEAR(line->GetPosition(3).y, 4, 1e-4) << "the line follows the points";
  EXPECT_NEAR(line->GetPosition(4).y, 4, 1e-4);
}

TEST_F(RopeTest, SimulationSagsMostAtTheMiddleAndEndsOnItsTransforms) {
  GameObject& root = Load(R"(
name: root
LineRenderer: {}
RopeSimulation: {startPoint: a, endPoint: b}
children:
  - {name: a, at: [0, 0]}
  - {name: b, at: [9, 0]}
)");
  Steps(1);
  auto* line = root.GetComponent<LineRenderer>();
  ASSERT_EQ(line->positionCount(), 10);
  EXPECT_NEAR(line->GetPosition(1).x, 1, 1e-4);
  // The sag follows a half sine of depth 2: index 1 of 9 gives 2 x sin(20°) = 0.684, and index 4
  // gives 2 x sin(80°) = 1.97, hence the -1.9 limit below.
  EXPECT_NEAR(line->GetPosition(1).y, -0.684f, 1e-3);
  EXPECT_NEAR(line->GetPosition(0).y, 0, 1e-4);
  EXPECT_NEAR(line->GetPosition(9).x, 9, 1e-4);
  EXPECT_NEAR(line->GetPosition(9).y, 0, 1e-4);
  EXPECT_LT(line->GetPosition(4).y, -1.9f);
}

TEST_F(RopeTest, RopeRendererLaysItsSegmentsOnlyWhenTheCountAllowsIt) {
  GameObject& root = Load(R"(
name: root
LineRenderer: {}
RopeRenderer: {lineRenderer: ., startPoint: a, endPoint: b, segmentCount: 5}
children:
  - {name: a, at: [0, 0]}
  - {name: b, at: [4, 2]}
)");
  auto* line = root.GetComponent<LineRenderer>();
  EXPECT_EQ(line->positionCount(), 2);
  ASSERT_TRUE(CallByName(*root.GetComponent<Behaviour>(), "OnRenderLine"));
  ASSERT_EQ(line->positionCount(), 5) << "the line is sized before it is written";
  // Five positions cut the way from (0, 0) to (4, 2) into four equal parts, so index 2 is the
  // midpoint and index 4 the far end.
  EXPECT_NEAR(line->GetPosition(2).x, 2, 1e-4);
  EXPECT_NEAR(line->GetPosition(4).y, 2, 1e-4);
}

TEST_F(RopeTest, BalloonRisesToTheStringsLengthAndStaysAtZ0) {
  GameObject& root = Load(R"(
name: root
children:
  - {name: anchor, at: [0, 0]}
  - {name: balloon, at: [0, -1, 3], BallonSilumation: {anchorPoint: anchor, windStrength: 0}}
)");
  Seconds(5);
  Vec3 p = At(root, "balloon");
  EXPECT_NEAR(p.z, 0, 1e-5);
  EXPECT_NEAR(p.x, 0, 1e-3) << "no wind, no sideways motion";
  // The anchor is at the origin, so the length of the position is the distance to it. The scene
  // sets no string length, so 2 is the component's default.
  EXPECT_NEAR(glm::length(Vec2(p)), 2, 0.05f) << "held at the string's length";
  EXPECT_GT(p.y, 1.9f) << "above its anchor";
}

}  // namespace
}  // namespace oj::test
