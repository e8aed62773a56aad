// The hippo's teeth: the paste waits for the bone to come out, the brush for its paste, and the
// fish for clean teeth (its place shows only then); dropped too early an item goes back as a
// wrong move.
#include <gtest/gtest.h>

#include <string>

#include "engine/scratch/scratch_layer.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj {
namespace {

class Level065 : public test::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level65");
  }

  float Erased(const std::string& path) { return Get<ScratchLayer>(path)->ErasedFraction(); }
  // Brushes row by row over the whole open mouth.
  void Brush() { Sweep("tools/brush", -2.6f, 2.6f, 3.4f, 0.4f, 0.3f); }
  void Feed() {
    Carry(Centre("things/fish"), {0, 1.3f});
    Steps(20);
  }
};

TEST_F(Level065, EachStepWaitsForTheOneBefore) {
  const Vec2 tube = At("things/tube"), bucket = At("things/fish");

  Carry(Centre("things/tube"), At("tools/brush/paste-spot"));
  Steps(20);
  EXPECT_TRUE(Live("things/tube"));
  EXPECT_NEAR(At("things/tube").x, tube.x, 0.05f);
  EXPECT_EQ(wrongMoves, 1);
  Brush();
  EXPECT_EQ(Erased("mouth/plaque"), 0);
  Feed();
  EXPECT_TRUE(Live("things/fish"));
  EXPECT_NEAR(At("things/fish").y, bucket.y, 0.05f);
  EXPECT_EQ(wrongMoves, 2);
  EXPECT_FALSE(Shown("mouth/fish-spot"));

  Tap("mouth/bone");
  Steps(5);
  EXPECT_FALSE(Shown("mouth/bone"));
  Carry(Centre("things/tube"), At("tools/brush/paste-spot"));
  Steps(20);
  EXPECT_FALSE(Shown("things/tube"));
  EXPECT_TRUE(Shown("tools/brush/paste"));

  Brush();
  EXPECT_FALSE(Live("tools/brush"));
  EXPECT_FALSE(Active("mouth/plaque"));
  EXPECT_TRUE(Shown("mouth/fish-spot"));

  Feed();
  EXPECT_FALSE(Shown("things/fish"));
  EXPECT_FALSE(Shown("mouth/fish-spot"));
  EXPECT_EQ(wrongMoves, 2);
  EXPECT_TRUE(level->EndedByItems());
}

}  // namespace
}  // namespace oj
