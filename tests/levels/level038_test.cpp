// The snowman as the scene builds it: coal goes only to the eyes and buttons only to the button
// dimples, and each dimple takes the one dropped on it.
#include "tests/levels/level_scene_fixture.h"

namespace oj::test {
namespace {

class Level038 : public LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level38");
  }
};

TEST_F(Level038, CoalAndButtonsKeepToTheirOwnDimples) {
  const int items = level->GetCountItem();
  const Vec2 coal = At("things/coal-1");
  Drop("things/coal-1", At("places/button-top"));
  EXPECT_LT(glm::distance(At("things/coal-1"), coal), 0.01f) << "no eye there";
  EXPECT_EQ(level->GetCountItem(), items);

  // Each dimple takes a button dropped on it, not a neighbour 0.8 away.
  Drop("things/button-red", At("places/button-middle"));
  EXPECT_LT(glm::distance(At("things/button-red"), At("places/button-middle")), 0.01f);
  const Vec2 blue = At("things/button-blue");
  Drop("things/button-blue", At("places/button-middle"));  // taken
  EXPECT_LT(glm::distance(At("things/button-blue"), blue), 0.01f);
  Drop("things/button-blue", At("places/button-bottom"));
  EXPECT_LT(glm::distance(At("things/button-blue"), At("places/button-bottom")), 0.01f);
  EXPECT_EQ(level->GetCountItem(), items - 2);

  Drop("things/coal-1", At("places/eye-right"));
  EXPECT_EQ(level->GetCountItem(), items - 3);
}

}  // namespace
}  // namespace oj::test
