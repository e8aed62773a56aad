// The step kit's moving variants: pull out, put on a spot, touch with the tip, tongs and the
// push-up handle.
#include "game/kit/step/item_drag_jorv.h"
#include "game/kit/step/item_for_drag_jorv.h"
#include "game/kit/step/item_step.h"
#include "game/kit/step/item_targert_jorv.h"
#include "game/kit/step/step_manager.h"
#include "tests/kit/kit_fixture.h"

namespace oj::test {
namespace {

// Builds small scenes from YAML text, plays pointer gestures on them and checks where the pieces
// end up and whether the step has reported. OneStep makes the scene, with the step under test as
// `s`, so object paths below it start with `s/`. Each test calls Count on that step before the
// first gesture and asks Reported afterwards. Waits of 0.3 s come before reading a position that
// is reached only some time after a release. Several checks run while the pointer is still down,
// because some variants finish during the drag and others only at the release.
class StepVariantsTest : public KitTest {
 protected:
  ItemDrag_Jorv* Tool(GameObject& root, const char* path) { return Find(root, path)->GetComponent<ItemDrag_Jorv>(); }
  // One step `s` made of the given children, then an empty step so the first is not the last.
  GameObject& OneStep(const std::string& step, const std::string& children) {
    // The children text is pasted in as it stands, so its items must be indented by six spaces to
    // nest under `s`. `t` sits at two spaces and becomes a sibling of `s`. `step` has to be a
    // one-line flow map because it follows `ItemStep: ` directly.
    return Load("name: root\nStepManager: {itemSteps: [s, t]}\nchildren:\n  - name: s\n    ItemStep: " + step +
                "\n    children:\n" + children + "  - {name: t, ItemStep: {}}\n");
  }
};

TEST_F(StepVariantsTest, PulledOutOfItsHolderItFillsTheSlotAndJumpsAway) {
  // Both boxes are centred on the origin: the holder covers -1 to 1 and the knife -0.5 to 0.5, so
  // the knife starts wholly inside its holder.
  GameObject& root = OneStep("{itemDrop_Jorvs: [s/holder], itemDrag_Jorvs: [s/knife]}", R"(
      - {name: holder, at: [0, 0], BoxCollider2D: {size: [2, 2], isTrigger: true}, ItemDrop_Jorv: {}}
      - {name: knife, at: [0, 0], BoxCollider2D: {size: [1, 1], isTrigger: true}, ItemDrag_Touch_Jorv: {}}
)");
  auto* step = root.Find("s")->GetComponent<ItemStep>();
  Count(step);
  // Shifted by 0.3 the knife covers -0.2 to 0.8, which is still within the holder's -1 to 1. The
  // release must therefore undo the move instead of filling the slot.
  Drag({0, 0}, {0.3f, 0.3f}, 3);  // still inside the holder
  Seconds(0.3f);
  EXPECT_NEAR(At(root, "s/knife").x, 0, 0.01);
  EXPECT_FALSE(Reported(step));

  // At y -5 the knife covers -5.5 to -4.5 and no longer overlaps the holder, whose lower edge is
  // at -1. The step reports at the release itself, while the jump to x 20 is checked after the
  // wait.
  Drag({0, 0}, {0, -5}, 3);
  EXPECT_TRUE(Reported(step));
  Seconds(0.3f);
  EXPECT_NEAR(At(root, "s/knife").x, 20, 0.01) << "out of the picture";
}

TEST_F(StepVariantsTest, PutOnASpotCountsWithinItsRadiusAndOtherwiseStaysWhereDropped) {
  GameObject& root = OneStep("{itemDrag_Jorvs: [s/stamp]}", R"(
      - {name: spot, at: [2, 3]}
      - {name: stamp, at: [-2, -4], BoxCollider2D: {size: [1, 1]}, ItemDragForSteps_Jorv: {itemStep: s, ObjTarget: s/spot, radius: 1}}
)");
  auto* step = root.Find("s")->GetComponent<ItemStep>();
  Count(step);
  // (-1, 0) is about 4.2 from the spot at (2, 3), far outside the radius of 1. Each later drag
  // starts where the last one ended, since the press has to land on the stamp's 1 x 1 box.
  Drag({-2, -4}, {-1, 0}, 3);
  Seconds(0.3f);
  EXPECT_NEAR(At(root, "s/stamp").x, -1, 0.01) << "without isReturnPoint it stays";
  Drag({-1, 0}, {0, 0}, 3);
  Seconds(0.3f);
  EXPECT_NEAR(At(root, "s/stamp").x, 0, 0.01) << "and a later miss leaves it at its new place";
  EXPECT_FALSE(Reported(step));
  Drag({0, 0}, {0.9f, 3}, 3);
  EXPECT_FALSE(Reported(step)) << "1.1 from the spot";
  // This release is 0.9 from the spot along x and level with it in y, so it falls just inside the
  // radius of 1.
  Drag({0.9f, 3}, {2.9f, 3}, 3);
  EXPECT_TRUE(Reported(step));
}

TEST_F(StepVariantsTest, TouchingTargetsOnlyAtReleaseWithIsOutDrag) {
  GameObject& root = OneStep("{itemDrag_Jorvs: [s/brush]}", R"(
      - {name: dot1, at: [0, 3], ItemForDrag_Jorv: {}}
      - {name: dot2, at: [2, 3], ItemForDrag_Jorv: {}}
      - {name: brush, at: [0, -5], BoxCollider2D: {size: [1, 1]}, ItemDragToItem_Jorv: {itemStep: s, Objpoint: s/brush, isOutDrag: true, itemForDrag_Jorvs: [s/dot1, s/dot2]}}
)");
  auto* step = root.Find("s")->GetComponent<ItemStep>();
  auto* dot1 = root.Find("s/dot1")->GetComponent<ItemForDrag_Jorv>();
  auto* dot2 = root.Find("s/dot2")->GetComponent<ItemForDrag_Jorv>();
  Count(step);
  Press({0, -5});
  // The path runs over dot1 and then rests on dot2 under a single press, so a check made during
  // the drag would mark dot1 here.
  MoveTo({0, 3}, 3);
  MoveTo({2, 3}, 3);
  EXPECT_FALSE(dot1->isDone) << "passing over counts nothing while dragged";
  Release({2, 3});
  EXPECT_TRUE(dot2->isDone);
  EXPECT_FALSE(dot1->isDone);
  EXPECT_FALSE(Reported(step));
  Seconds(0.3f);
  // This drag grabs at the brush's first position, so it also relies on the brush having come home
  // during the wait.
  Drag({0, -5}, {0, 3}, 3);
  EXPECT_TRUE(dot1->isDone);
  EXPECT_TRUE(Reported(step)) << "the step has no slots, so the last target finishes it";
}

TEST_F(StepVariantsTest, TongsPickTheEarlierPieceAndFinishWhenAllArePlaced) {
  // The pieces lie 0.2 to either side of the origin, equally far from the tongs and both within
  // the radius of 1. Distance cannot decide between them, which leaves the order of itemItargets.
  GameObject& root = OneStep("{itemDrag_Jorvs: [s/tongs]}", R"(
      - {name: placedA, at: [3, 5], active: false}
      - {name: placedB, at: [-3, 5], active: false}
      - {name: pieceA, at: [0.2, 0], ItemTargert_Jorv: {ObjTarget: s/placedA, radius: 0.5}}
      - {name: pieceB, at: [-0.2, 0], ItemTargert_Jorv: {ObjTarget: s/placedB, radius: 0.5}}
      - {name: tongs, at: [0, -5], BoxCollider2D: {size: [1, 1]}, ItemDrag_Gap: {itemStep: s, Objpoint: s/tongs, itemItargets: [s/pieceA, s/pieceB], radius: 1}}
)");
  auto* step = root.Find("s")->GetComponent<ItemStep>();
  Count(step);
  Press({0, -5});
  MoveTo({0, 0}, 2);
  MoveTo({3, 5}, 2);  // carries the earlier piece of the list
  EXPECT_TRUE(Shown(root, "s/placedA"));
  EXPECT_FALSE(Shown(root, "s/pieceA"));
  EXPECT_NEAR(At(root, "s/pieceB").x, -0.2f, 1e-4) << "the other one was not taken";
  // One press carries both pieces: pieceA is already put down, so the tongs can take pieceB
  // without being released first.
  MoveTo({-0.2f, 0}, 2);
  MoveTo({-3, 5}, 2);
  EXPECT_TRUE(Shown(root, "s/placedB"));
  EXPECT_TRUE(Reported(step));
  Release({-3, 5});
}

TEST_F(StepVariantsTest, PushUpHandleShowsItsFramesAndNeverGoesBack) {
  GameObject& root = OneStep("{itemDrop_Jorvs: [], itemDrag_Jorvs: [s/jack]}", R"(
      - {name: bottom, at: [0, -5]}
      - {name: top, at: [0, 5]}
      - {name: f0}
      - {name: f1}
      - {name: f2}
      - {name: f3}
      - {name: f4}
      - {name: f5}
      - {name: jack, at: [0, -5], BoxCollider2D: {size: [1, 1]}, itemDrag_Lerp: {itemStep: s, point_0: s/bottom, point_1: s/top, items: [s/f0, s/f1, s/f2, s/f3, s/f4, s/f5]}}
)");
  auto* step = root.Find("s")->GetComponent<ItemStep>();
  Count(step);
  // Returns the lowest frame that is shown, or -1 if none is. An answer of 2 thus also proves that
  // f0 and f1 are hidden, but says nothing about f3 to f5.
  auto shownFrame = [&] {
    for (int k = 0; k < 6; ++k)
      if (Shown(root, "s/f" + std::to_string(k))) return k;
    return -1;
  };
  Press({0, -5});
  MoveTo({0, -1}, 1);  // 40 % of the way: 6 units left of 10
  EXPECT_EQ(shownFrame(), 2);
  // y -4 would be only 10 % of the way, so a handle that followed the pointer would drop by 3
  // units.
  MoveTo({0, -4}, 1);
  EXPECT_NEAR(At(root, "s/jack").y, -1, 1e-4) << "it never goes back down";
  // From -5 to 4.5 is 9.5 of 10 units. That is enough for the last frame and for the report, with
  // the pointer still down.
  MoveTo({0, 4.5f}, 1);  // 95 %
  EXPECT_EQ(shownFrame(), 5);
  EXPECT_TRUE(Reported(step));
  Release({0, 4.5f});
}

}  // namespace
}  // namespace oj::test
