// Mending a teddy: a part sewn on anywhere but its own outline goes back to the mat; the teddy
// cheers up only with the last part; its tracker's handle empties once its scene has gone.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/content/scenes.h"
#include "engine/physics/collider_2d.h"
#include "game/levels/level062/level62_track_done_item_h.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj {
namespace {

class Level062 : public test::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level62");
  }
  // Carries the part so that it hangs over `to` (the finger a unit below it) and lets go.
  void Sew(const std::string& part, const std::string& to) {
    Carry(Centre("parts/" + part), At(to) - Vec2(0, 1));
    Steps(30);
  }
};

TEST_F(Level062, APartTakesOnlyItsOwnOutline) {
  const Vec2 home = At("parts/ear");
  Sew("ear", "teddy/slot-eye");
  EXPECT_NEAR(At("parts/ear").x, home.x, 0.01f);
  EXPECT_NEAR(At("parts/ear").y, home.y, 0.01f);
  EXPECT_FALSE(Counted("parts/ear"));
  EXPECT_TRUE(Get<Collider2D>("parts/ear")->enabled());

  Sew("ear", "teddy/slot-ear");
  EXPECT_TRUE(Counted("parts/ear"));
  EXPECT_NEAR(At("parts/ear").x, At("teddy/slot-ear").x, 0.01f);
  EXPECT_NEAR(At("parts/ear").y, At("teddy/slot-ear").y, 0.01f);
  EXPECT_FALSE(Get<Collider2D>("parts/ear")->enabled()) << "no more presses once it has settled";
}

TEST_F(Level062, TheTeddyCheersUpWithTheLastPart) {
  const std::pair<const char*, const char*> parts[] = {{"ear", "teddy/slot-ear"},
                                                       {"button", "teddy/slot-eye"},
                                                       {"arm", "teddy/slot-arm"},
                                                       {"patch", "teddy/slot-patch"}};
  for (const auto& [part, slot] : parts) {
    Sew(part, slot);
    EXPECT_TRUE(Counted(std::string("parts/") + part)) << part;
    EXPECT_TRUE(Shown("teddy/sad")) << part;
    EXPECT_FALSE(Shown("teddy/happy")) << part;
    EXPECT_FALSE(Counted("tracker"));
    EXPECT_FALSE(EmojiControl::Instance->IsLove) << part;
  }
  Sew("bow", "teddy/slot-bow");
  EXPECT_TRUE(Counted("tracker"));
  EXPECT_FALSE(Shown("teddy/sad"));
  EXPECT_TRUE(Shown("teddy/happy"));
  EXPECT_TRUE(EmojiControl::Instance->IsLove) << "the face shows love";
}

TEST_F(Level062, TheTrackerIsForgottenWithItsScene) {
  ASSERT_TRUE(Level62_TrackDoneItem_H::Intance);
  EXPECT_EQ(Level62_TrackDoneItem_H::Intance.get(), Get<Level62_TrackDoneItem_H>("tracker"));
  engine().system<Scenes>().LoadNow("Level51");
  Steps(5);
  EXPECT_FALSE(Level62_TrackDoneItem_H::Intance);
}

}  // namespace
}  // namespace oj
