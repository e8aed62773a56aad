// The scratch tool: the surface takes strokes only while the tool is held and the tool
// finishes on the release after its threshold is crossed.
#include "engine/audio/audio_source.h"
#include "engine/scratch/scratch_layer.h"
#include "engine/scratch/scratch_progress.h"
#include "engine/scratch/scratch_shape.h"
#include "game/kit/item/item_game.h"
#include "game/shell/level_manager.h"
#include "tests/kit/kit_fixture.h"

namespace oj::test {
namespace {

class ScratchToolTest : public KitTest {
 protected:
  GameObject& LoadSponge(bool withRequirement, bool withLoop = false) {
    std::string yaml = R"(
name: root
children:
  - {name: tap, at: [4, 8], BoxCollider2D: {size: [1, 1]}, TouchSpriteRenderer: {}}
  - {name: dirt, at: [0, 2], ScratchLayer: {brushSize: 1.5}, ScratchProgress: {}}
  - {name: shine, active: false}
  - name: sponge
    at: [0, -6]
    BoxCollider2D: {size: [1, 1]}
    TouchSpriteRenderer: {}
    DragDropScratch: {touch: sponge, scratchCard: dirt, eraseProgress: dirt, trfScrath: dirt, progressClean: 0.9, trfEffect: shine)";
    if (withRequirement) yaml += ", touchRequirment: [tap]";
    if (withLoop) {
      yaml +=
          ", source: sponge/loop}\n    children: [{name: loop, AudioSource: {clip: scrub, loop: true, playOnAwake: "
          "false}}]\n";
    } else {
      yaml += "}\n";
    }
    GameObject& root = Load(yaml);
    ScratchShape shape;
    shape.min = {-1, -1};
    shape.max = {1, 1};
    Find(root, "dirt")->GetComponent<ScratchLayer>()->SetShape(shape);
    return root;
  }
  // Scrubs back and forth over the 2 x 2 surface at (0, 2), still holding.
  void Scrub() {
    for (float y = 1.0f; y <= 3.01f; y += 0.4f) {
      MoveTo({-1.3f, y}, 3);
      MoveTo({1.3f, y}, 3);
    }
  }
};

TEST_F(ScratchToolTest, FinishesOnlyOnTheReleaseAfterTheThreshold) {
  GameObject& root = LoadSponge(false);
  auto* sponge = Find(root, "sponge")->GetComponent<ItemGame>();
  auto* dirt = Find(root, "dirt")->GetComponent<ScratchLayer>();
  Count(sponge);
  EXPECT_FALSE(dirt->IsAction) << "the gate is closed until the tool is held";

  // A stroke over the surface with the tool not held changes nothing.
  Press({-1, 2});
  MoveTo({1, 2}, 5);
  Release({1, 2});
  EXPECT_EQ(dirt->ErasedFraction(), 0);

  Press({0, -6});
  EXPECT_TRUE(dirt->IsAction);
  Scrub();
  EXPECT_GE(Find(root, "dirt")->GetComponent<ScratchProgress>()->progress(), 0.9f);
  EXPECT_FALSE(Reported(sponge)) << "nothing happens until the release";
  Release({1.3f, 3});
  EXPECT_TRUE(Reported(sponge));
  EXPECT_FALSE(Shown(root, "dirt"));
  EXPECT_TRUE(Shown(root, "shine"));
  EXPECT_FALSE(Shown(root, "sponge"));
}

TEST_F(ScratchToolTest, BelowTheThresholdGoesHomeAndStaysUsable) {
  GameObject& root = LoadSponge(false);
  auto* sponge = Find(root, "sponge")->GetComponent<ItemGame>();
  Count(sponge);
  Press({0, -6});
  MoveTo({-1.3f, 2}, 3);
  MoveTo({1.3f, 2}, 3);
  Release({1.3f, 2});
  Seconds(0.3f);
  EXPECT_FALSE(Reported(sponge));
  EXPECT_NEAR(At(root, "sponge").y, -6, 0.01);
  EXPECT_TRUE(root.Find("sponge")->GetComponent<TouchSpriteRenderer>()->enabled());
}

TEST_F(ScratchToolTest, AnUnmetRequirementKeepsTheGateShutAndTheReleaseIsAWrongMove) {
  GameObject& root = LoadSponge(true);
  auto* dirt = Find(root, "dirt")->GetComponent<ScratchLayer>();
  Press({0, -6});
  EXPECT_FALSE(dirt->IsAction);
  Scrub();
  EXPECT_EQ(dirt->ErasedFraction(), 0);
  Release({1.3f, 3});
  EXPECT_EQ(wrongMoves, 1);
}

// The pointer lifts while a popup freezes play: the release the touch source had to drop is
// delivered as play goes on, so the gate shuts, the scrubbing loop stops and the tool is free.
TEST_F(ScratchToolTest, AHoldThatAPauseInterruptsEndsWhenPlayGoesOn) {
  auto* manager = Make("levels")->AddComponent<LevelManager>();
  GameObject& root = LoadSponge(false, true);
  auto* sponge = Find(root, "sponge")->GetComponent<TouchSpriteRenderer>();
  auto* dirt = Find(root, "dirt")->GetComponent<ScratchLayer>();
  auto* loop = Find(root, "sponge/loop")->GetComponent<AudioSource>();
  int ups = 0;
  sponge->eventOnMouseUp.Connect(sponge, [&] { ++ups; });

  Press({0, -6});
  MoveTo({-1.3f, 2}, 3);
  ASSERT_TRUE(dirt->IsAction);
  ASSERT_TRUE(loop->isPlaying());

  manager->PendingGame = true;  // the pause popup opens under the held finger
  Release({-1.3f, 2});
  Steps(30);
  EXPECT_EQ(ups, 0) << "nothing reaches the tool while play is frozen";
  EXPECT_TRUE(sponge->releaseHeld());

  manager->PendingGame = false;  // resume
  Steps(1);
  EXPECT_EQ(ups, 1) << "the held release is delivered once";
  EXPECT_FALSE(dirt->IsAction) << "no more strokes";
  EXPECT_FALSE(loop->isPlaying()) << "the loop stopped";
  Seconds(0.3f);
  EXPECT_NEAR(At(root, "sponge").y, -6, 0.01) << "the tool went home";
  Steps(30);
  EXPECT_EQ(ups, 1);

  // Press and release both under the freeze: no press went through, so no release is owed.
  manager->PendingGame = true;
  Press({0, -6});
  Release({0, -6});
  manager->PendingGame = false;
  Steps(2);
  EXPECT_EQ(ups, 1);
}

}  // namespace
}  // namespace oj::test
