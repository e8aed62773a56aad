#include <gtest/gtest.h>

#include "engine/content/scenes.h"
#include "engine/core/asset.h"
#include "tests/support/engine_fixture.h"

namespace oj {
namespace {

class Level001Test : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Resources::SetRoot(OJ_SOURCE_DIR);
  }
};

// Without a remote value for the layout (nothing fetched, no text at all) the bag still
// unpacks, onto the fixed landing points.
TEST_F(Level001Test, BagUnpacksWithoutARemoteLayoutValue) {
  engine().system<Scenes>().LoadNow("Level1");
  Steps(5 * 60);
  GameObject* level = engine().activeScene().Find("Level1/level");
  ASSERT_NE(level, nullptr);
  struct Case {
    const char* item;
    Vec2 at;
  };
  for (const Case& c : {Case{"book", {-3.3f, -3.4f}}, Case{"teddy", {-1.1f, -5.4f}}, Case{"mug", {1.3f, -3.6f}},
                        Case{"clock", {3.4f, -5.3f}}}) {
    GameObject* item = level->Find(c.item);  // out of the bag, it belongs to the level
    ASSERT_NE(item, nullptr) << c.item;
    EXPECT_NEAR(item->transform().position().x, c.at.x, 1e-4) << c.item;
    EXPECT_NEAR(item->transform().position().y, c.at.y, 1e-4) << c.item;
  }
  EXPECT_LT(level->Find("bag")->transform().position().y, -16);
}

}  // namespace
}  // namespace oj
