// Flowers for the vase: a flower let go over the vase stands in the first free place of its own
// kind, whichever of its kind came first; let go on the table it goes home; while carried it keeps
// the depth its lift gave it, in front of every flower lifted before.
#include <gtest/gtest.h>

#include "tests/levels/level_scene_fixture.h"

namespace oj {
namespace {

class Level058 : public test::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level58");
  }
  static constexpr Vec2 kOverTheVase{0.4f, 0.6f};
};

TEST_F(Level058, EachFlowerTakesTheNextPlaceOfItsKind) {
  const Vec2 home = At("flowers/rose2");
  EXPECT_FALSE(Shown("vase/rose-l/look"));

  // Let go on the table, well clear of the vase: back home, nothing in the vase.
  Drop("flowers/rose2", {-2.5f, -6.0f});
  EXPECT_TRUE(Shown("flowers/rose2"));
  EXPECT_NEAR(At("flowers/rose2").x, home.x, 0.05f);
  EXPECT_NEAR(At("flowers/rose2").y, home.y, 0.05f);
  EXPECT_FALSE(Shown("vase/rose-l/look"));
  EXPECT_EQ(level->GetCountItem(), 6);

  // The second rose to come takes the first rose place, the first one the second.
  Drop("flowers/rose2", kOverTheVase);
  EXPECT_FALSE(Shown("flowers/rose2"));
  EXPECT_TRUE(Shown("vase/rose-l/look"));
  EXPECT_FALSE(Shown("vase/rose-r/look"));
  Drop("flowers/rose1", kOverTheVase);
  EXPECT_TRUE(Shown("vase/rose-r/look"));

  // A daisy let go at the same spot goes to a daisy place, not to a rose's or a tulip's.
  Drop("flowers/daisy2", kOverTheVase);
  EXPECT_TRUE(Shown("vase/daisy-l/look"));
  EXPECT_FALSE(Shown("vase/tulip-l/look"));
  EXPECT_EQ(level->GetCountItem(), 3);
}

TEST_F(Level058, ALiftedFlowerKeepsItsDepthInFrontOfTheLastOne) {
  Pointer(platform::EventKind::PointerDown, At("flowers/tulip1"), 3);
  const float first = Object("flowers/tulip1")->transform().position().z;
  EXPECT_LT(first, 0);
  Pointer(platform::EventKind::PointerUp, At("flowers/tulip1"), kSettleFrames);  // home again, at z 0
  Pointer(platform::EventKind::PointerDown, At("flowers/daisy1"), 3);
  const float second = Object("flowers/daisy1")->transform().position().z;
  EXPECT_LT(second, first);
  Pointer(platform::EventKind::PointerMove, {-1.0f, -1.0f}, 30);
  EXPECT_FLOAT_EQ(Object("flowers/daisy1")->transform().position().z, second);
  Pointer(platform::EventKind::PointerUp, {-1.0f, -1.0f}, kSettleFrames);
}

}  // namespace
}  // namespace oj
