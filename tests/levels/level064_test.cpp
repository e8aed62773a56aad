// Mending the puncture: the patch waits for the thorn to come out (earlier it goes back as a
// wrong move), the pump for the patch, and the bell for the pumped tyre.
#include <gtest/gtest.h>

#include <string>

#include "engine/scratch/scratch_layer.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj {
namespace {

class Level064 : public test::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level64");
  }

  float Erased(const std::string& path) { return Get<ScratchLayer>(path)->ErasedFraction(); }
  // Strokes the pump up and down over the whole tyre.
  void Pump() {
    const Vec2 hub = At("wheel/tyre");
    Sweep("tools/pump", hub.x - 1.9f, hub.x + 1.9f, hub.y + 1.9f, hub.y - 1.9f, 0.3f);
  }
  void Patch() {
    Carry(Centre("tools/patch"), At("wheel/thorn"));
    Steps(20);
  }
};

TEST_F(Level064, EachStepWaitsForTheOneBefore) {
  const Vec2 kit = At("tools/patch");

  // The bell and the pump do nothing yet; the patch over the thorn goes back to the kit.
  Tap("bell");
  EXPECT_TRUE(Live("bell"));
  EXPECT_FALSE(Shown("ring"));
  Pump();
  EXPECT_EQ(Erased("wheel/flat"), 0);
  EXPECT_TRUE(Live("tools/pump"));
  Patch();
  EXPECT_TRUE(Live("tools/patch"));
  EXPECT_NEAR(At("tools/patch").x, kit.x, 0.05f);
  EXPECT_NEAR(At("tools/patch").y, kit.y, 0.05f);
  EXPECT_EQ(wrongMoves, 1);

  Tap("wheel/thorn");
  Steps(5);
  EXPECT_FALSE(Shown("wheel/thorn"));
  EXPECT_TRUE(Shown("wheel/hole"));
  Patch();
  EXPECT_FALSE(Live("tools/patch"));
  EXPECT_FALSE(Shown("wheel/hole"));

  // Still flat, the bell waits; pumped up, it rings and the level is done.
  Tap("bell");
  EXPECT_TRUE(Live("bell"));
  Pump();
  EXPECT_FALSE(Live("tools/pump"));
  EXPECT_FALSE(Active("wheel/flat"));
  Tap("bell");
  Steps(5);
  EXPECT_TRUE(Shown("ring"));
  EXPECT_EQ(wrongMoves, 1);
  EXPECT_TRUE(level->EndedByItems());
}

}  // namespace
}  // namespace oj
