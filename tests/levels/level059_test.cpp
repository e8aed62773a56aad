// The dogs on the sofa: only a release in the middle of a quick stroke shoos a dog away, towards
// the side the stroke was heading; any other release sends it back to its place, where it keeps
// its depth and its raised order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "game/levels/level059/level59_dog_h.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj {
namespace {

class Level059 : public test::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level59");
  }

  // Presses the dog's middle, strokes it by `by` over `frames` frames, holds still for `rest`
  // frames and lets go; returns where the finger lifted.
  Vec2 Stroke(const std::string& dog, Vec2 by, int frames, int rest) {
    const Vec2 from = Centre(dog);
    Press(from);
    Steps(3);
    if (frames > 0) Glide(from, from + by, frames);
    Steps(rest);
    Release(from + by);
    return from + by;
  }
};

TEST_F(Level059, OnlyAReleaseInTheMiddleOfAQuickStrokeShoosTheDog) {
  const Vec3 home = Object("dogs/pug")->transform().position();
  const int count = level->GetCountItem();
  struct Case {
    const char* what;
    Vec2 by;
    int frames, rest;
  };
  // 0.02 units a frame is below the threshold; 0.4 units a frame is well above it.
  for (const Case& c : {Case{"a tap", {0, 0}, 0, 3}, Case{"a quick sweep that stops first", {2, 0}, 5, 4},
                        Case{"a slow drag", {0.4f, 0}, 20, 0}}) {
    SCOPED_TRACE(c.what);
    Stroke("dogs/pug", c.by, c.frames, c.rest);
    Steps(20);
    EXPECT_TRUE(Live("dogs/pug"));
    EXPECT_EQ(level->GetCountItem(), count);
    const Vec3 at = Object("dogs/pug")->transform().position();
    EXPECT_NEAR(at.x, home.x, 1e-3f);
    EXPECT_NEAR(at.y, home.y, 1e-3f);
    EXPECT_EQ(at.z, home.z);
    EXPECT_EQ(Get<SpriteRenderer>("dogs/pug")->sortingOrder, 30) << "back home it keeps the order it took";
    EXPECT_NEAR(Object("dogs/pug")->transform().localScale().x, 1, 1e-3f);
  }
}

TEST_F(Level059, AFlungDogLeapsTowardsItsStrokesSideAndCountsAtOnce) {
  const int count = level->GetCountItem();
  // Right, then straight up: a stroke that does not head right sends the dog left.
  Stroke("dogs/spotty", {2, 0}, 5, 0);
  EXPECT_FALSE(Live("dogs/spotty"));
  EXPECT_EQ(level->GetCountItem(), count - 1) << "counted without waiting for the leap";
  Stroke("dogs/dachshund", {0, 2}, 5, 0);
  EXPECT_FALSE(Live("dogs/dachshund"));
  EXPECT_EQ(level->GetCountItem(), count - 2);
  Steps(70);
  EXPECT_NEAR(At("dogs/spotty").x, 20, 1e-3f);
  EXPECT_NEAR(At("dogs/dachshund").x, -20, 1e-3f);
  EXPECT_EQ(Object("dogs/spotty")->transform().position().z, 0);
}

TEST_F(Level059, APupLetGoLowDivesAlongADownwardArc) {
  Stroke("dogs/corgi", {2, -0.5f}, 5, 0);
  EXPECT_FALSE(Live("dogs/corgi"));
  float lowest = At("dogs/corgi").y;
  for (int i = 0; i < 70; ++i) {
    Steps(1);
    lowest = std::min(lowest, At("dogs/corgi").y);
  }
  // It lands at the height it was let go, off to the right; the arc's height is that y plus
  // one, which below -1 is a dip under the straight line.
  const float y = At("dogs/corgi").y;
  ASSERT_LT(y, -1.0f);
  EXPECT_NEAR(At("dogs/corgi").x, 20, 1e-3f);
  EXPECT_NEAR(lowest, y + (y + Level59_Dog_H::kLeapHeadroom), 0.05f);
}

}  // namespace
}  // namespace oj
