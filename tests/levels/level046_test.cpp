// The new television as the scene builds it: the red button and the aerial wait for the set,
// and the screen lights only when the button's press has been used up.
#include "game/levels/level046/level46_control_tv_touch.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj::test {
namespace {

class Level046 : public LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level46");
  }
};

TEST_F(Level046, EarlyMovesAreWrongAndTheScreenLightsOnlyAfterThePress) {
  const int items = level->GetCountItem();
  auto* tv = Object("tv")->GetComponent<Level46_ControlTVTouch>();
  ASSERT_NE(tv, nullptr);
  tv->CheckTV();
  EXPECT_FALSE(Shown("tv/screen-on")) << "the button has not been pressed";

  Tap("remote/power");
  EXPECT_EQ(wrongMoves, 1);
  EXPECT_FALSE(Shown("tv/screen-on"));
  EXPECT_EQ(level->GetCountItem(), items);

  const Vec2 home = At("aerial");
  Drop("aerial", At("tv/jack"));  // the set is still in its carton
  EXPECT_EQ(wrongMoves, 2);
  EXPECT_LT(glm::distance(At("aerial"), home), 0.01f);

  Drop("tv", At("sideboard/mat"));
  Drop("aerial", At("tv/jack"));
  Drop("plug", At("socket"));
  Drop("batteries", At("remote/slot"));
  EXPECT_EQ(level->GetCountItem(), 1);
  EXPECT_FALSE(Shown("tv/screen-on"));
  Tap("remote/power");
  EXPECT_TRUE(Shown("tv/screen-on"));
  EXPECT_EQ(level->GetCountItem(), 0);
  EXPECT_EQ(wrongMoves, 2);
}

}  // namespace
}  // namespace oj::test
