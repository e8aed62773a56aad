#include <gtest/gtest.h>

#include <string>

#include "tests/levels/level_scene_fixture.h"

namespace oj {
namespace {

class Special2Test : public test::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("SPCLV2");
  }
};

// The bell rings the party in only once both guests sit on their chairs; rung early it does
// nothing but stays to be rung again.
TEST_F(Special2Test, TheBellWaitsForBothGuests) {
  const std::string room = "phases/playroom/";
  auto* confetti = &Object(room + "confetti")->transform();
  DropAt(room + "things/teddy", At(room + "chair-left/seat"));
  Touch(room + "things/bell")->eventOnMouseDown.Raise();
  Steps(60);
  EXPECT_TRUE(Touch(room + "things/bell")->enabled());
  EXPECT_NEAR(confetti->localScale().x, 0, 1e-4);

  DropAt(room + "things/bunny", At(room + "chair-right/seat"));
  Touch(room + "things/bell")->eventOnMouseDown.Raise();
  Steps(60);
  EXPECT_FALSE(Touch(room + "things/bell")->enabled());
  EXPECT_NEAR(confetti->localScale().x, 1, 1e-4);
}

}  // namespace
}  // namespace oj
