// Tap items and the slide rope.
#include "game/kit/item/item_game.h"
#include "tests/kit/kit_fixture.h"

namespace oj::test {
namespace {

// Drives tap items and a sliding cord through real pointer positions and checks when each one
// reports. The tap scene shares one lock between two items that refuse in different ways, so the
// test taps both before and after the lock is switched off. The cord scene maps one object's
// travel onto another's, and its test checks both positions during a single hold. In both tests
// Count comes before the first gesture, and Reported is read after the gestures.
class TapTest : public KitTest {};

constexpr const char* kTaps = R"(
name: root
children:
  - {name: lock, at: [-4, 6], BoxCollider2D: {size: [1, 1]}, TouchSpriteRenderer: {}}
  - {name: later, at: [4, 6], BoxCollider2D: {size: [1, 1]}, TouchSpriteRenderer: {}}
  - {name: open, active: false}
  - name: quiet
    at: [-4, 0]
    BoxCollider2D: {size: [1, 1]}
    TouchSpriteRenderer: {}
    TouchItemRequirment: {touch: quiet, requirments: [lock], trfActive: [open]}
  - name: strict
    at: [0, 0]
    BoxCollider2D: {size: [1, 1]}
    TouchSpriteRenderer: {}
    TouchItem2: {touch: strict, touchRequirment: [lock]}
  - name: key
    at: [4, 0]
    BoxCollider2D: {size: [1, 1]}
    TouchSpriteRenderer: {}
    TouchItemActive: {touch: key, actives: [later]}
  - name: button
    at: [0, -4]
    BoxCollider2D: {size: [1, 1]}
    TouchSpriteRenderer: {}
    TouchItem: {touch: button}
)";

TEST_F(TapTest, RequirementsRefuseQuietlyOrAsAWrongMoveAndOneTapCounts) {
  GameObject& root = Load(kTaps);
  auto* quiet = Find(root, "quiet")->GetComponent<ItemGame>();
  auto* strict = Find(root, "strict")->GetComponent<ItemGame>();
  auto* key = Find(root, "key")->GetComponent<ItemGame>();
  auto* button = Find(root, "button")->GetComponent<ItemGame>();
  // Counting starts for the four items together, ahead of the first tap, so a report made at the
  // wrong moment would show up too.
  for (auto* i : {quiet, strict, key, button}) Count(i);

  Tap({-4, 0});
  EXPECT_FALSE(Reported(quiet));
  EXPECT_EQ(wrongMoves, 0) << "a plain requirement item refuses silently";
  Tap({0, 0});
  EXPECT_FALSE(Reported(strict));
  EXPECT_EQ(wrongMoves, 1) << "TouchItem2 calls it a wrong move";

  // Switching off this one touch meets the requirement of both `quiet` and `strict`. The same two
  // taps that were refused above now count, with nothing else changed.
  root.Find("lock")->GetComponent<TouchSpriteRenderer>()->ActiveFalse();
  Tap({-4, 0});
  Tap({0, 0});
  EXPECT_TRUE(Reported(quiet));
  EXPECT_TRUE(Reported(strict));
  EXPECT_TRUE(Shown(root, "open"));
  // Having counted, the item turns its own touch off, which keeps a second tap from counting
  // again.
  EXPECT_FALSE(root.Find("quiet")->GetComponent<TouchSpriteRenderer>()->enabled());

  // Unlocking works on touches that were never locked, and counts at once.
  Tap({4, 0});
  EXPECT_TRUE(Reported(key));
  EXPECT_TRUE(root.Find("later")->GetComponent<TouchSpriteRenderer>()->enabled());

  Tap({0, -4});
  EXPECT_TRUE(Reported(button));
  EXPECT_FALSE(Shown(root, "button")) << "a plain tap item hides itself";
}

// A cord pulled down from y 3 to y 0, raising a blind from 10 to 20 as it goes.
constexpr const char* kCord = R"(
name: root
children:
  - {name: blind, at: [3, 10]}
  - name: cord
    at: [0, 3]
    BoxCollider2D: {size: [1, 1]}
    TouchSpriteRenderer: {}
    SlideRope:
      touch: cord
      trfSecondaryObject: blind
      direction: Vertical
      directionSecondaryObject: Vertical
      minValue: 3
      maxValue: 0
      minValueSecondaryObject: 10
      maxValueSecondaryObject: 20
)";

TEST_F(TapTest, SlideRopeClampsToItsTrackDragsItsFollowerAndFinishesNearTheEnd) {
  camera->orthographicSize = 12;  // the blind's track reaches above the design view
  GameObject& root = Load(kCord);
  auto* cord = Find(root, "cord")->GetComponent<ItemGame>();
  Count(cord);

  Press({0, 3});
  // The pointer goes 2 units past the upper end. Here minValue (3) is larger than maxValue (0), so
  // a clamp that took them as low and high without sorting them would go wrong.
  MoveTo({0, 5});
  EXPECT_NEAR(At(root, "cord").y, 3, 0.02) << "the track runs between 0 and 3 whichever end is larger";
  MoveTo({0, 1.5f});
  EXPECT_NEAR(At(root, "cord").y, 1.5f, 0.02);
  // The cord is halfway from 3 to 0, so the blind is halfway from 10 to 20. The blind moves 10
  // units for the cord's 3, so an error of 0.02 in the cord grows to about 0.07 here, hence the
  // wider tolerance.
  EXPECT_NEAR(At(root, "blind").y, 15, 0.1);
  MoveTo({0, 0.15f});
  EXPECT_FALSE(Reported(cord)) << "0.15 from the end is not there yet";
  // Pulling past the end clamps the cord to exactly 0, and the item reports during the move,
  // before the release.
  MoveTo({0, -2});
  EXPECT_TRUE(Reported(cord));
  EXPECT_NEAR(At(root, "cord").y, 0, 0.02);
  EXPECT_NEAR(At(root, "blind").y, 20, 0.1);
  Release({0, -2});
}

}  // namespace
}  // namespace oj::test
