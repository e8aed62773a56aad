// Sorting the recycling: the sticky jar is refused until the brush has cleaned it, a piece let
// go over a crate of the wrong colour goes back to the counter, and the squashed can only shows
// once the can has been tapped.
#include <gtest/gtest.h>

#include "tests/levels/level_scene_fixture.h"

namespace oj {
namespace {

class Level060 : public test::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level60");
  }
  static constexpr Vec2 kGreenCrate{-3.55f, -6.1f};
  static constexpr Vec2 kBlueCrate{3.55f, -6.1f};
};

TEST_F(Level060, TheStickyJarAndTheWrongCrateAreRefused) {
  const Vec2 jarHome = At("items/jar");
  Drop("items/jar", kGreenCrate);
  EXPECT_NEAR(At("items/jar").x, jarHome.x, 0.05f);
  EXPECT_NEAR(At("items/jar").y, jarHome.y, 0.05f);
  EXPECT_EQ(wrongMoves, 1) << "dropped while still sticky";
  EXPECT_TRUE(Live("items/jar"));

  const Vec2 bottleHome = At("items/bottle");
  Drop("items/bottle", kBlueCrate);
  EXPECT_NEAR(At("items/bottle").x, bottleHome.x, 0.05f);
  EXPECT_NEAR(At("items/bottle").y, bottleHome.y, 0.05f);
  EXPECT_TRUE(Live("items/bottle"));
  Drop("items/bottle", kGreenCrate);
  EXPECT_FALSE(Live("items/bottle"));
  EXPECT_NEAR(At("items/bottle").x, -2.7f, 0.05f);
  EXPECT_EQ(level->GetCountItem(), 8);

  EXPECT_FALSE(Shown("items/can-flat"));
  Tap("items/can");
  Steps(2);
  EXPECT_FALSE(Shown("items/can"));
  EXPECT_TRUE(Shown("items/can-flat"));
  EXPECT_EQ(level->GetCountItem(), 7);
}

}  // namespace
}  // namespace oj
