#include <gtest/gtest.h>

#include <string>

#include "game/kit/effects/emoji_control.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj {
namespace {

// The birdhouse scene in play, driven through the engine's own pointer path.
class Level031 : public test::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level31", 2);
  }

  // Takes `from` by the middle, carries it to the place `to`, lets go there and lets it settle.
  void Drag(const std::string& from, const std::string& to) {
    Carry(Centre(from), At(to));
    Steps(20);
  }
};

// The roof brought to its place in the first step shows the cross face and stays where it is
// let go; the clean board for the floor comes only when both bent nails are out.
TEST_F(Level031, PiecesOutOfTurnWarnAndTheFloorWaitsForTheNails) {
  ASSERT_NE(EmojiControl::Instance, nullptr);
  Drag("pieces/roof", "site/roof");
  EXPECT_TRUE(EmojiControl::Instance->IsAngry);
  EXPECT_NEAR(At("pieces/roof").y, At("site/roof").y, 0.05f) << "it stays where it was let go";
  EXPECT_FALSE(Active("site/wall-a"));

  Drag("pieces/board/nail-1", "tin");
  EXPECT_TRUE(Active("pieces/board"));
  EXPECT_FALSE(Active("pieces/plank")) << "the clean board waits for both nails";
  Drag("pieces/board/nail-2", "tin");
  EXPECT_FALSE(Active("pieces/board"));
  EXPECT_TRUE(Active("pieces/plank"));

  Drag("pieces/plank", "site/floor");
  EXPECT_TRUE(Active("site/wall-a"));
  EXPECT_TRUE(Active("site/wall-b"));
}

}  // namespace
}  // namespace oj
