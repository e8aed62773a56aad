#include <gtest/gtest.h>

#include <string>

#include "tests/levels/level_scene_fixture.h"

namespace oj {
namespace {

// The toolbox scene in play, driven through the engine's own pointer path.
class Level013 : public test::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level13", 2);
  }

  void Tap(const std::string& path) {
    Press(Centre(path));
    Release(Centre(path));
    Steps(20);
  }
  // Carries what lies at `from` to the place `to` and lets go there, then lets it settle.
  void Drag(const std::string& from, const std::string& to) {
    Carry(At(from), At(to));
    Steps(20);
  }
};

// Each lock waits for the one before it: nothing opens before the key is in, and the hammer
// dropped in its place before the lid is open goes back home as a wrong move.
TEST_F(Level013, TheLocksOpenOnlyInOrder) {
  Tap("box/padlock");
  Tap("box/latch-l");
  Tap("box/lid");
  EXPECT_TRUE(Active("box/padlock"));
  EXPECT_TRUE(Active("box/latch-l"));
  EXPECT_TRUE(Active("box/lid"));
  EXPECT_EQ(wrongMoves, 0);

  const Vec2 hammerHome = At("tools/hammer");
  Drag("tools/hammer", "box/hollow-hammer");
  EXPECT_TRUE(Live("tools/hammer"));
  EXPECT_NEAR(At("tools/hammer").x, hammerHome.x, 0.05f);
  EXPECT_EQ(wrongMoves, 1);

  Drag("tools/key", "box/padlock");
  Tap("box/padlock");
  EXPECT_FALSE(Active("box/padlock"));
  EXPECT_FALSE(Active("tools/key"));
  Tap("box/latch-l");
  Tap("box/lid");
  EXPECT_TRUE(Active("box/lid")) << "one latch is still shut";
  Tap("box/latch-r");
  Tap("box/lid");
  EXPECT_FALSE(Active("box/lid"));
  EXPECT_TRUE(Active("box/lid-open"));
}

// Inside, the tray waits for both big tools and the small tools for the tray; the lid only
// shuts once they are all in.
TEST_F(Level013, TheToolsGoInOrderAndTheLidShutsLast) {
  Drag("tools/key", "box/padlock");
  Tap("box/padlock");
  Tap("box/latch-l");
  Tap("box/latch-r");
  Tap("box/lid");

  Drag("tools/screwdriver", "tools/tray/hollow-screwdriver");
  EXPECT_TRUE(Live("tools/screwdriver"));
  EXPECT_EQ(wrongMoves, 1);

  Drag("tools/wrench", "box/hollow-wrench");
  EXPECT_FALSE(Live("tools/wrench"));
  Drag("tools/tray", "box/hollow-tray");
  EXPECT_TRUE(Live("tools/tray")) << "the hammer is not in yet";
  EXPECT_EQ(wrongMoves, 2);

  Drag("tools/hammer", "box/hollow-hammer");
  Drag("tools/tray", "box/hollow-tray");
  EXPECT_FALSE(Live("tools/tray"));

  Drag("tools/screwdriver", "tools/tray/hollow-screwdriver");
  Drag("tools/pliers", "tools/tray/hollow-pliers");
  Tap("box/lid-open");
  EXPECT_TRUE(Active("box/lid-open")) << "the tape measure is still out";
  Drag("tools/tape", "tools/tray/hollow-tape");
  Tap("box/lid-open");
  EXPECT_FALSE(Active("box/lid-open"));
  EXPECT_TRUE(Active("box/box-shut"));
  EXPECT_EQ(wrongMoves, 2);
}

}  // namespace
}  // namespace oj
