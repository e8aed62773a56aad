// The broken vase as the scene builds it: the glue stays put until its cap is off, and a piece
// goes back only into its own hole.
#include "tests/levels/level_scene_fixture.h"

namespace oj::test {
namespace {

class Level028 : public LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level28");
  }
};

TEST_F(Level028, TheGlueWaitsForItsCapAndEachPieceFitsOnlyItsOwnHole) {
  const int items = level->GetCountItem();
  const Vec2 glue = At("tools/glue");
  Drop("tools/glue", At("vase"));
  EXPECT_NEAR(At("tools/glue").x, glue.x, 0.01f) << "the cap is still on";
  Tap("tools/cap");
  Drop("tools/glue", At("vase"));
  EXPECT_EQ(level->GetCountItem(), items - 2);

  Drop("shards/p1", At("vase/holes/p3"));  // the wrong hole
  EXPECT_EQ(level->GetCountItem(), items - 2);
  EXPECT_GT(glm::distance(At("shards/p1"), At("vase/holes/p1")), 0.5f);
  Drop("shards/p1", At("vase/holes/p1"));
  EXPECT_EQ(level->GetCountItem(), items - 3);
  EXPECT_LT(glm::distance(At("shards/p1"), At("vase/holes/p1")), 0.01f);
}

}  // namespace
}  // namespace oj::test
