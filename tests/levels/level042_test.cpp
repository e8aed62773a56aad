// Bubble tea: the tools wait for their turn, and the cup fills to the tea's level and then to the
// milk's, never beyond.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/kit/effects/emoji_control.h"
#include "game/kit/step/progress_water.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj::test {
namespace {

class Level042 : public LevelSceneTest {
 protected:
  // Takes a tool by the middle of its collider (the pouring vessels are drawn around their
  // spouts, away from their bodies), carries it through the stops, keeps it at the last one for
  // `frames` and lets go.
  void Bring(const std::string& path, std::vector<Vec2> stops, int frames = 10) {
    Vec2 at = Centre(path);
    Pointer(platform::EventKind::PointerDown, at, 3);
    for (Vec2 to : stops) {
      for (int i = 1; i <= 20; ++i) Pointer(platform::EventKind::PointerMove, at + (to - at) * (i / 20.0f));
      at = to;
    }
    Steps(frames);
    Pointer(platform::EventKind::PointerUp, at, kSettleFrames);
  }
  void ScoopAll(const std::string& tool, const std::string& from) {
    for (int trip = 0; trip < 2; ++trip) Bring(tool, {At(from), At("cup/front")});
  }
  float Level() { return Get<ProgressWater>("cup")->progress; }
};

TEST_F(Level042, ToolsWaitForTheirTurn) {
  LoadLevel("Level42");
  ASSERT_NE(EmojiControl::Instance, nullptr);
  const Vec2 teapotHome = At("tools/teapot");
  const Vec2 scoopHome = At("tools/ice-scoop");

  // The teapot held over the cup before the pearls are in: a frown, no tea, and back it goes.
  Pointer(platform::EventKind::PointerDown, Centre("tools/teapot"), 3);
  EXPECT_TRUE(EmojiControl::Instance->IsAngry);
  Pointer(platform::EventKind::PointerUp, Centre("tools/teapot"), 3);
  Bring("tools/teapot", {At("cup/rim")}, 120);
  EXPECT_EQ(Level(), 0.0f);
  EXPECT_FALSE(Shown("cup/wave"));
  EXPECT_LT(glm::distance(At("tools/teapot"), teapotHome), 0.01f);

  // The ice scoop stays on its hook until the pearls are in.
  Bring("tools/ice-scoop", {At("bucket"), At("cup/front")});
  EXPECT_EQ(At("tools/ice-scoop"), scoopHome);
  EXPECT_FALSE(Shown("cup/ice-1"));

  // One trip of the ladle brings three spoonfuls of the six; the second finishes the pearls.
  Bring("tools/ladle", {At("pot"), At("cup/front")});
  EXPECT_TRUE(Shown("cup/pearls-3"));
  EXPECT_FALSE(Shown("cup/pearls-4"));
  EXPECT_EQ(level->GetCountItem(), 6);
  Bring("tools/ladle", {At("pot"), At("cup/front")});
  EXPECT_TRUE(Shown("cup/pearls-6"));
  EXPECT_EQ(Object("pot")->transform().children().size(), 2u);  // the pot keeps two spoonfuls over
  EXPECT_EQ(level->GetCountItem(), 5);

  // Now the scoop comes off its hook.
  ScoopAll("tools/ice-scoop", "bucket");
  EXPECT_TRUE(Shown("cup/ice-4"));
  EXPECT_EQ(level->GetCountItem(), 4);
}

TEST_F(Level042, TheCupFillsToTheTeaAndThenToTheMilk) {
  LoadLevel("Level42");
  ScoopAll("tools/ladle", "pot");
  ScoopAll("tools/ice-scoop", "bucket");

  // A short pour, taken away: the falling stream still adds a little, then the level waits.
  Bring("tools/teapot", {At("cup/rim")}, 45);
  const float part = Level();
  EXPECT_GT(part, 0.0f);
  EXPECT_LT(part, 0.55f);
  EXPECT_EQ(level->GetCountItem(), 4);

  // Held long enough, the tea stops at its own level and the step is done.
  Bring("tools/teapot", {At("cup/rim")}, 180);
  EXPECT_FLOAT_EQ(Level(), 0.55f);
  EXPECT_EQ(level->GetCountItem(), 3);

  // The teapot is finished: lifting it again pours nothing.
  Bring("tools/teapot", {At("cup/rim")}, 60);
  EXPECT_FLOAT_EQ(Level(), 0.55f);

  Bring("tools/jug", {At("cup/rim")}, 180);
  EXPECT_FLOAT_EQ(Level(), 0.85f);
  EXPECT_TRUE(Shown("cup/wave/milk-body"));
  EXPECT_EQ(level->GetCountItem(), 2);

  // The lid first, then the straw through its slit.
  EXPECT_FALSE(Shown("cup/straw-slot"));
  Bring("tools/straw", {At("cup/rim")});
  EXPECT_EQ(level->GetCountItem(), 2);
  Bring("tools/lid", {At("cup/rim")});
  EXPECT_TRUE(Shown("cup/straw-slot"));
  Bring("tools/straw", {At("cup/straw-slot")});
  Steps(60);  // the last step reports a second after it ends
  EXPECT_EQ(level->GetCountItem(), 0);
  EXPECT_TRUE(Shown("cup/smile"));
}

}  // namespace
}  // namespace oj::test
