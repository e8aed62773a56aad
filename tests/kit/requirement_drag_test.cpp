// Drag items that may only be placed once something else has happened.
#include "game/kit/drag/drag_drop_non_done.h"
#include "game/kit/drag/drag_drop_requirment.h"
#include "game/kit/item/item_game.h"
#include "tests/kit/kit_fixture.h"

namespace oj::test {
namespace {

class RequirementDragTest : public KitTest {};

// A spoon that may go into the cup only once the lid is off. Boxes grow from the pivots, so
// the item is accepted with its pivot up to one unit below and left of the cup's.
constexpr const char* kSpoonAndCup = R"(
name: root
children:
  - {name: lid, at: [-3, 4], BoxCollider2D: {size: [1, 1]}, TouchSpriteRenderer: {}}
  - {name: cup, at: [3, 4]}
  - {name: steam, active: false}
  - {name: glow, active: false}
  - name: spoon
    at: [-3, -4]
    BoxCollider2D: {size: [1, 1]}
    TouchSpriteRenderer: {}
    DragDropRequirment:
      touch: spoon
      trfDrop: cup
      touchRequirment: lid
      IsMoveBegin: true
      localPositionDrop: [3, 4, 0]
      transActiveAfterDones: [steam]
      transActiveOnDrags: [glow]
)";

TEST_F(RequirementDragTest, RefusedUntilTheRequirementIsConsumedThenPlaced) {
  GameObject& root = Load(kSpoonAndCup);
  auto* spoon = Find(root, "spoon")->GetComponent<DragDropRequirment>();
  Count(spoon);

  Drag({-3, -4}, {3.3f, 4.3f});
  Seconds(0.3f);
  EXPECT_FALSE(Reported(spoon));
  EXPECT_EQ(wrongMoves, 1) << "an early drop is a wrong move";
  EXPECT_NEAR(At(root, "spoon").x, -3, 0.01) << "and goes home";
  EXPECT_FALSE(Shown(root, "glow")) << "the drag hints wait for the requirement";
  EXPECT_TRUE(spoon->touch->enabled());

  // The lid has no item of its own here: consume it as its tapping script would.
  root.Find("lid")->GetComponent<TouchSpriteRenderer>()->ActiveFalse();
  Press({-3, -4});
  EXPECT_TRUE(Shown(root, "glow")) << "shown while held once the requirement is met";
  MoveTo({3.3f, 4.3f}, 40);
  console().Clear();
  Release({3.3f, 4.3f});
  Seconds(0.3f);
  EXPECT_TRUE(Reported(spoon));
  EXPECT_EQ(wrongMoves, 1);
  EXPECT_FALSE(Shown(root, "glow"));
  EXPECT_TRUE(Shown(root, "steam"));
  EXPECT_FALSE(spoon->touch->enabled()) << "placed: its touch is consumed";
  EXPECT_NEAR(At(root, "spoon").x, 3, 0.01);
  EXPECT_TRUE(console().Contains("[DragDropRequirement] check reference spriteNeedToChange and resultSprite!"));
}

// Pegs on a board: points at (0, 0) and (1.5, 0), used once each.
constexpr const char* kPegBoard = R"(
name: root
children:
  - name: board
    at: [-1, -1]
    MultiPositionControl: {localPositions: [[0, 0, 0], [1.5, 0, 0]], rotates: [30, 60], IsRemove: true}
  - name: pegA
    at: [-4, -6]
    BoxCollider2D: {size: [1, 1]}
    TouchSpriteRenderer: {}
    DragDropRequirmentOnObjectMultiPosition1:
      touch: pegA
      trfDrop: board
      sizeDrop: [4, 2]
      multiPositionControl: board
      delta: [0, 0.5, 0]
      IsMoveBegin: true
  - name: pegB
    at: [4, -6]
    BoxCollider2D: {size: [1, 1]}
    TouchSpriteRenderer: {}
    DragDropRequirmentOnObjectMultiPosition1:
      touch: pegB
      trfDrop: board
      sizeDrop: [4, 2]
      multiPositionControl: board
      IsMoveBegin: true
)";

TEST_F(RequirementDragTest, SnapsToTheLastMatchingPointAndUsesItUp) {
  GameObject& root = Load(kPegBoard);
  auto* a = Find(root, "pegA")->GetComponent<ItemGame>();
  auto* b = Find(root, "pegB")->GetComponent<ItemGame>();
  Count(a);
  Count(b);

  // Inside the board's box but 1.5 from both points on y: back home, no penalty.
  Drag({-4, -6}, {0.8f, -1.5f});
  Seconds(0.3f);
  EXPECT_FALSE(Reported(a));
  EXPECT_EQ(wrongMoves, 0);
  EXPECT_NEAR(At(root, "pegA").x, -4, 0.01);

  // World equals local here (the pegs' parent is the root at the origin). (0.8, -0.9) is
  // within 1 of both points on each axis: the later one in the list wins.
  Drag({-4, -6}, {0.8f, -0.9f});
  Seconds(0.3f);
  EXPECT_TRUE(Reported(a));
  EXPECT_NEAR(At(root, "pegA").x, 1.5f, 0.01);
  EXPECT_NEAR(At(root, "pegA").y, 0.5f, 0.01) << "plus delta";
  EXPECT_NEAR(ZDegrees(Find(root, "pegA")->transform().rotation()), 60, 0.5f);

  // The same spot again: that point is used up, so the first one takes it.
  Drag({4, -6}, {0.8f, -0.9f});
  Seconds(0.3f);
  EXPECT_TRUE(Reported(b));
  EXPECT_NEAR(At(root, "pegB").x, 0, 0.01);
  EXPECT_NEAR(ZDegrees(Find(root, "pegB")->transform().rotation()), 30, 0.5f);
}

// A brush that lights three dark spots, one per drop, and counts at the third.
constexpr const char* kSpots = R"(
name: root
children:
  - {name: s1, at: [-3, 3], SpriteRenderer: {color: [1, 1, 1, 0]}}
  - {name: s2, at: [0, 3], SpriteRenderer: {color: [1, 1, 1, 0]}}
  - {name: s3, at: [3, 3], SpriteRenderer: {color: [1, 1, 1, 0]}}
  - {name: open, BoxCollider2D: {size: [1, 1]}, TouchSpriteRenderer: {}, at: [0, -8], active: true}
  - name: brush
    at: [0, -5]
    BoxCollider2D: {size: [1, 1]}
    TouchSpriteRenderer: {}
    DragDropRequirementMultiActive:
      touch: brush
      touchRequirment: open
      transHead: brush
      listTransTargets: [s1, s2, s3]
      minDistance: 0.5
      offsetDrop: [-0.5, -0.5]
      localPositionDrop: [0, -5, 0]
)";

TEST_F(RequirementDragTest, OneToolLightsEachSpotAndCountsAtTheLast) {
  GameObject& root = Load(kSpots);
  root.Find("open")->GetComponent<TouchSpriteRenderer>()->ActiveFalse();
  auto* brush = Find(root, "brush")->GetComponent<DragDropRequirment>();
  Count(brush);
  auto alpha = [&](const char* s) { return root.Find(s)->GetComponent<SpriteRenderer>()->color.a; };

  Drag({0, -5}, {-3, 3});
  Seconds(0.3f);
  EXPECT_NEAR(alpha("s1"), 1, 0.01);
  EXPECT_FALSE(Reported(brush)) << "countTarget was raised from 0 to the three spots";
  EXPECT_NEAR(At(root, "brush").x, -3, 0.05) << "between spots it stays where it was dropped";

  Drag({-3, 3}, {-3, 3});  // a lit spot changes nothing
  Drag({-3, 3}, {0, 3});
  Seconds(0.3f);
  EXPECT_NEAR(alpha("s2"), 1, 0.01);
  EXPECT_FALSE(Reported(brush));

  Drag({0, 3}, {3, 3});
  Seconds(0.3f);
  EXPECT_TRUE(Reported(brush));
  EXPECT_FALSE(brush->touch->enabled());
  EXPECT_NEAR(At(root, "brush").y, -5, 0.01) << "placed: it goes to its drop position";
}

// A jar and its lid: the lid may only go on once the jar is in place, and the jar counts once
// the lid is on.
constexpr const char* kJarAndLid = R"(
name: root
children:
  - {name: shelf, at: [2, 2]}
  - name: jar
    at: [-3, -5]
    BoxCollider2D: {size: [1, 1]}
    TouchSpriteRenderer: {}
    DragDropNonDone: {touch: jar, trfDrop: shelf, CountDone: 1, localPositionDrop: [2, 2, 0]}
  - name: lid
    at: [3, -5]
    BoxCollider2D: {size: [1, 1]}
    TouchSpriteRenderer: {}
    DragDropRequirmentActiveDone: {touch: lid, trfDrop: shelf, dragDropNonDone: jar, localPositionDrop: [2, 2.5, 0]}
)";

TEST_F(RequirementDragTest, PartnerCountsOnceItsRequirementItemIsPlaced) {
  GameObject& root = Load(kJarAndLid);
  auto* jar = Find(root, "jar")->GetComponent<DragDropNonDone>();
  auto* lid = Find(root, "lid")->GetComponent<ItemGame>();
  Count(jar);
  Count(lid);

  Drag({3, -5}, {2.2f, 2.2f});
  Seconds(0.3f);
  EXPECT_FALSE(Reported(lid));
  EXPECT_EQ(wrongMoves, 0) << "too early costs nothing";

  Drag({-3, -5}, {2.2f, 2.2f});
  Seconds(0.3f);
  EXPECT_FALSE(Reported(jar)) << "placed, but not counted yet";

  Vec3 lidNow = At(root, "lid");
  Drag(Vec2(lidNow), {2.2f, 2.2f});
  Seconds(0.3f);
  EXPECT_TRUE(Reported(lid));
  EXPECT_TRUE(Reported(jar));
  EXPECT_EQ(jar->CountDone, 0);
}

}  // namespace
}  // namespace oj::test
