// The step sequencer, its steps, and the step kit's draggable and slots.
#include "game/kit/effects/emoji_control.h"
#include "game/kit/step/item_drag_jorv.h"
#include "game/kit/step/item_drop_jorv.h"
#include "game/kit/step/item_step.h"
#include "game/kit/step/step_manager.h"
#include "tests/kit/kit_fixture.h"

namespace oj::test {
namespace {

class StepTest : public KitTest {
 protected:
  ItemStep* Step(GameObject& root, const char* path) { return Find(root, path)->GetComponent<ItemStep>(); }
  // This overload looks up a component. It would hide the pointer gesture of the same name, which
  // the tests also call, without the using-declaration below.
  ItemDrag_Jorv* Drag(GameObject& root, const char* path) { return Find(root, path)->GetComponent<ItemDrag_Jorv>(); }
  using KitTest::Drag;
};

// Put the lid on, then the cup in its saucer, whose slot sits in a panel that is still hidden
// when the sequence starts and is shown when the first step finishes.
constexpr const char* kTwoSteps = R"(
name: root
StepManager: {itemSteps: [lid-step, cup-step], isActiveEmoji: true}
children:
  - name: lid-step
    ItemStep: {itemDrop_Jorvs: [lid-step/rim], itemDrag_Jorvs: [lid-step/lid], itemShows: [cup-step/panel]}
    children:
      - {name: rim, at: [0, 4], BoxCollider2D: {size: [1, 1], isTrigger: true}, ItemDrop_Jorv: {scaleItem: 0.8}}
      - {name: lid, at: [-3, -4], BoxCollider2D: {size: [1, 1], isTrigger: true}, ItemDrag_Jorv: {}}
  - name: cup-step
    ItemStep: {itemDrop_Jorvs: [cup-step/panel/saucer], itemDrag_Jorvs: [cup-step/cup]}
    children:
      - name: panel
        active: false
        children:
          - {name: saucer, at: [3, 4], BoxCollider2D: {size: [1, 1], isTrigger: true}, ItemDrop_Jorv: {}}
      - {name: cup, at: [3, -4], BoxCollider2D: {size: [1, 1], isTrigger: true}, ItemDrag_Jorv: {}}
)";

TEST_F(StepTest, ASlotOfTheCurrentStepTakesItsItemAndTheSequenceMovesOnInTheSameFrame) {
  GameObject& root = Load(kTwoSteps);
  ItemStep* first = Step(root, "lid-step");
  ItemStep* second = Step(root, "cup-step");
  Count(first);
  Count(second);
  // The current step is read without an instance, so it is state shared between scenes. A new
  // sequence must begin at 0 whatever an earlier test left there.
  EXPECT_EQ(StepManager::index, 0);
  // The saucer can be found by path even though its panel is inactive, so a null here would mean a
  // broken scene and not a hidden object.
  EXPECT_FALSE(root.Find("cup-step/panel/saucer") == nullptr);

  // Released away from the rim during its own step: back to where it started.
  Drag({-3, -4}, {-1, 0}, 3);
  Seconds(0.3f);
  EXPECT_NEAR(At(root, "lid-step/lid").x, -3, 0.01);

  Drag({-3, -4}, {0, 4}, 3);
  ItemDrag_Jorv* lid = Drag(root, "lid-step/lid");
  EXPECT_TRUE(lid->isDone);
  EXPECT_NEAR(At(root, "lid-step/lid").z, -0.05f, 1e-4) << "snapped just in front of the slot";
  EXPECT_NEAR(lid->transform().localScale().x, 0.8f, 1e-5);
  // Both colliders go off after a placement: the lid can no longer be picked up and the rim can no
  // longer take another item.
  EXPECT_FALSE(lid->col->enabled());
  EXPECT_FALSE(Find(root, "lid-step/rim")->GetComponent<Collider2D>()->enabled());
  EXPECT_TRUE(Reported(first));
  EXPECT_EQ(StepManager::index, 1) << "the next step is current in the same frame";
  EXPECT_TRUE(Shown(root, "cup-step/panel"));
  EXPECT_TRUE(Find(root, "cup-step/panel/saucer")->GetComponent<Collider2D>()->enabled())
      << "a slot that slept through the start still finds its collider";

  Drag({3, -4}, {3, 4}, 3);
  // The cup's step is the last in the list, so its report takes the delayed path, unlike the lid's
  // step, which reported with no extra frame.
  EXPECT_FALSE(Reported(second)) << "the last step reports after the wait, a frame later at the earliest";
  Steps(1);
  EXPECT_TRUE(Reported(second));
  // With two steps, 2 is one past the end: the sequence is over and no step is current.
  EXPECT_EQ(StepManager::index, 2);
}

TEST_F(StepTest, ADraggableOfAnotherStepFollowsButStaysAndCostsOnlyWhenTheFaceIsHidden) {
  GameObject& root = Load(kTwoSteps);
  GameObject* face = Make("face");
  auto* emoji = face->AddComponent<EmojiControl>();
  // The frame lets the face start up before the first press needs it.
  Steps(1);

  Drag({3, -4}, {3, 0}, 3);  // the cup, a step early
  EXPECT_TRUE(emoji->IsAngry) << "the press shows the angry face";
  EXPECT_EQ(wrongMoves, 0) << "while the face shows, that is the only feedback";
  Seconds(0.3f);
  // The lid in the test above goes home after a miss because its own step is current. This cup
  // belongs to step 1 while the index is still 0, so it gets no return motion.
  EXPECT_NEAR(At(root, "cup-step/cup").y, 0, 0.01) << "it stays where it was released";
  EXPECT_FALSE(Drag(root, "cup-step/cup")->isDone);

  face->SetActive(false);
  // The drag starts at (3, 0) because the cup stayed there. With the face inactive, the same early
  // move is counted as a wrong move instead.
  Drag({3, 0}, {3, 1}, 3);
  EXPECT_EQ(wrongMoves, 1);
}

TEST_F(StepTest, TheLastStepReportsAtOnceThroughItsDraggablesButAfterAFrameThroughItsSlots) {
  GameObject& root = Load(R"(
name: root
StepManager: {itemSteps: [a]}
children:
  - {name: a, ItemStep: {}}
)");
  ItemStep* a = Step(root, "a");
  Count(a);
  // No frame runs between this call and the check, so a report that waited even one frame would
  // fail here.
  a->IsDoneDrag();
  EXPECT_TRUE(Reported(a)) << "an empty draggable list passes and the report is immediate";
}

TEST_F(StepTest, AnEmptySlotListFinishesOnTheFirstTestAndReportsAfterTheDelay) {
  GameObject& root = Load(R"(
name: root
StepManager: {itemSteps: [a], timeDelayWin: 0.5}
children:
  - {name: a, ItemStep: {}}
)");
  ItemStep* a = Step(root, "a");
  Count(a);
  // The slot path waits for timeDelayWin even when there is nothing to place. The checks bracket
  // the 0.5 s (30 frames): 27 frames are too few, and 6 more make 33.
  a->IsDone();
  EXPECT_FALSE(Reported(a));
  Seconds(0.45f);
  EXPECT_FALSE(Reported(a));
  Seconds(0.1f);
  EXPECT_TRUE(Reported(a));
}

TEST_F(StepTest, SortPointStacksTheListAndPutsTheItemInFront) {
  GameObject& root = Load(R"(
name: root
StepManager: {itemSteps: [a]}
children:
  - name: a
    ItemStep: {items: [a/p, a/q, a/r]}
    children: [{name: p}, {name: q}, {name: r}, {name: item, at: [1, 1, 5]}]
)");
  ItemStep* a = Step(root, "a");
  // Each list entry sits 0.01 in front of the one before it: 0, -0.01, -0.02. The item goes to
  // -0.04, two steps ahead of the last entry and not one, and its old z of 5 is dropped.
  EXPECT_FLOAT_EQ(a->SortPoint(&root.Find("a/item")->transform()), -0.04f);
  EXPECT_FLOAT_EQ(root.Find("a/p")->transform().localPosition().z, 0);
  EXPECT_FLOAT_EQ(root.Find("a/q")->transform().localPosition().z, -0.01f);
  EXPECT_FLOAT_EQ(root.Find("a/r")->transform().localPosition().z, -0.02f);
  EXPECT_FLOAT_EQ(root.Find("a/item")->transform().localPosition().x, 1) << "x and y kept";
}

TEST_F(StepTest, ACollectingSlotTellsItsStepOnlyWhenItHasThemAll) {
  GameObject& root = Load(R"(
name: root
StepManager: {itemSteps: [a, b]}
children:
  - name: a
    ItemStep: {itemDrop_Jorvs: [a/tray], itemDrag_Jorvs: [a/e1, a/e2, a/e3]}
    children:
      - name: tray
        at: [0, 4]
        BoxCollider2D: {size: [3, 2], isTrigger: true}
        ItemDropAll_Jorv: {itemDrag_Jorvs: [a/e1, a/e2, a/e3], Points: [a/tray/p1, a/tray/p2, a/tray/p3]}
        children: [{name: p1, at: [-1, 0]}, {name: p2, at: [0, 0]}, {name: p3, at: [1, 0]}]
      - {name: e1, at: [-3, -4], BoxCollider2D: {size: [1, 1], isTrigger: true}, ItemDrag_Jorv: {}}
      - {name: e2, at: [0, -4], BoxCollider2D: {size: [1, 1], isTrigger: true}, ItemDrag_Jorv: {}}
      - {name: e3, at: [3, -4], BoxCollider2D: {size: [1, 1], isTrigger: true}, ItemDrag_Jorv: {}}
  - {name: b, ItemStep: {}}
)");
  ItemStep* a = Step(root, "a");
  Count(a);
  // All three are released at the same spot inside the 3-wide tray, so their different final x
  // values can come only from Points and not from where the pointer let go.
  Drag({-3, -4}, {0.2f, 4}, 3);
  Drag({0, -4}, {0.2f, 4}, 3);
  EXPECT_FALSE(Reported(a));
  EXPECT_NEAR(At(root, "a/e1").x, -1, 1e-4) << "each on its own point";
  EXPECT_NEAR(At(root, "a/e2").x, 0, 1e-4);
  Drag({3, -4}, {0.2f, 4}, 3);
  // The empty step b exists so that a is not the last one; its report then comes at once, with no
  // frames to wait for.
  EXPECT_TRUE(Reported(a));
  EXPECT_NEAR(At(root, "a/e3").x, 1, 1e-4);
}

}  // namespace
}  // namespace oj::test
