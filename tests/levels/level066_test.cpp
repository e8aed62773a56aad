// Laying the table: a thing let go away from its own outline stays where it was let go, turned
// back to the angle it lay at and counting nothing, and is picked up again from there.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/collider_2d.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj {
namespace {

class Level066 : public test::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level66");
  }
  void Lay(Vec2 from, Vec2 to) {
    Carry(from, to);
    Steps(30);
  }
};

TEST_F(Level066, AThingLetGoElsewhereStaysThere) {
  const float angle = Object("things/fork")->transform().eulerAngles().z;
  ASSERT_GT(angle, 1.0f);
  // The fork on the knife's outline: wrong place.
  Lay(At("things/fork"), At("table/knife"));
  EXPECT_NEAR(At("things/fork").x, At("table/knife").x, 0.05f);
  EXPECT_NEAR(At("things/fork").y, At("table/knife").y, 0.05f);
  EXPECT_NEAR(Object("things/fork")->transform().eulerAngles().z, angle, 0.1f) << "turned back to how it lay";
  EXPECT_FALSE(Counted("things/fork"));
  EXPECT_TRUE(Get<Collider2D>("things/fork")->enabled());

  // Picked up from there and laid on its own outline, it settles and counts.
  Lay(At("things/fork"), At("table/fork"));
  EXPECT_TRUE(Counted("things/fork"));
  EXPECT_NEAR(At("things/fork").x, At("table/fork").x, 0.01f);
  EXPECT_NEAR(At("things/fork").y, At("table/fork").y, 0.01f);
  EXPECT_FALSE(Get<Collider2D>("things/fork")->enabled());
}

}  // namespace
}  // namespace oj
