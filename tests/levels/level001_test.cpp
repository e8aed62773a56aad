#include <gtest/gtest.h>

#include "tests/levels/level_scene_fixture.h"

namespace oj {
namespace {

class Level001Test : public test::LevelSceneTest {};

// Without a remote value for the layout (nothing fetched, no text at all) the bag still
// unpacks, onto the fixed landing points.
TEST_F(Level001Test, BagUnpacksWithoutARemoteLayoutValue) {
  LoadLevel("Level1", 5 * 60);
  struct Case {
    const char* item;
    Vec2 at;
  };
  for (const Case& c : {Case{"book", {-3.3f, -3.4f}}, Case{"teddy", {-1.1f, -5.4f}}, Case{"mug", {1.3f, -3.6f}},
                        Case{"clock", {3.4f, -5.3f}}}) {
    GameObject* item = Object(c.item);  // out of the bag, it belongs to the level
    EXPECT_NEAR(item->transform().position().x, c.at.x, 1e-4) << c.item;
    EXPECT_NEAR(item->transform().position().y, c.at.y, 1e-4) << c.item;
  }
  EXPECT_LT(At("bag").y, -16);
}

}  // namespace
}  // namespace oj
