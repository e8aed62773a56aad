// The burger bar as the scene builds it: each layer waits for the one below it, a layer out of
// turn goes back to where it lay and makes the face cross, and the top bun waits for all four.
#include "tests/levels/level_scene_fixture.h"

namespace oj::test {
namespace {

class Level009 : public LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level9");
  }
};

TEST_F(Level009, ALayerOutOfTurnGoesBackAndTheStackGoesOnInOrder) {
  const int items = level->GetCountItem();
  Drop("food/bun-bottom", At("tray/plate"));
  EXPECT_EQ(level->GetCountItem(), items - 1);

  const Vec2 cheeseHome = At("food/cheese");
  Drop("food/cheese", At("food/bun-bottom"));  // before the patty
  EXPECT_EQ(level->GetCountItem(), items - 1) << "the cheese waits for the patty";
  EXPECT_EQ(wrongMoves, 1);
  EXPECT_NEAR(At("food/cheese").x, cheeseHome.x, 0.05f);
  EXPECT_NEAR(At("food/cheese").y, cheeseHome.y, 0.05f);

  Drop("food/patty", At("food/bun-bottom"));
  Drop("food/cheese", At("food/patty"));
  Drop("food/lettuce", At("food/cheese"));
  EXPECT_EQ(level->GetCountItem(), items - 4);

  Drop("food/bun-top", At("food/lettuce"));  // the tomato is still on the board
  EXPECT_EQ(level->GetCountItem(), items - 4) << "the top bun waits for every layer";
  EXPECT_EQ(wrongMoves, 2);
  Drop("food/tomato", At("food/lettuce"));
  Drop("food/bun-top", At("food/tomato"));
  EXPECT_EQ(level->GetCountItem(), items - 6);
}

}  // namespace
}  // namespace oj::test
