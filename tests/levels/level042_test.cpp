// Bubble tea: the tools wait for their turn, and the cup fills to the tea's level and then to the
// milk's, never beyond.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "game/kit/effects/emoji_control.h"
#include "game/kit/step/progress_water.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj::test {
namespace {

class Level042 : public LevelSceneTest {
 protected:
  // Where a finger takes a tool: the middle of its collider (the pouring vessels are drawn
  // around their spouts, away from their bodies).
  Vec2 Grip(const std::string& path) {
    GameObject* o = Object(path);
    return o ? Vec2(o->GetComponent<Collider2D>()->bounds().center) : Vec2(0, 0);
  }
  // Takes a tool, carries it through `via` to `to`, keeps it there for `frames` and lets go.
  void Carry(const std::string& path, std::vector<Vec2> stops, int frames = 10) {
    Vec2 at = Grip(path);
    Pointer(platform::EventKind::PointerDown, at, 3);
    for (Vec2 to : stops) {
      for (int i = 1; i <= 20; ++i) Pointer(platform::EventKind::PointerMove, at + (to - at) * (i / 20.0f));
      at = to;
    }
    Steps(frames);
    Pointer(platform::EventKind::PointerUp, at, kSettleFrames);
  }
  void ScoopAll(const std::string& tool, const std::string& from) {
    for (int trip = 0; trip < 2; ++trip) Carry(tool, {At(from), At("cup/front")});
  }
  float Level() { return Object("cup")->GetComponent<ProgressWater>()->progress; }
};

TEST_F(Level042, ToolsWaitForTheirTurn) {
  LoadLevel("Level42");
  ASSERT_NE(EmojiControl::Instance, nullptr);
  const Vec2 teapotHome = At("tools/teapot");
  const Vec2 scoopHome = At("tools/ice-scoop");

  // The teapot held over the cup before the pearls are in: a frown, no tea, and back it goes.
  Pointer(platform::EventKind::PointerDown, Grip("tools/teapot"), 3);
  EXPECT_TRUE(EmojiControl::Instance->IsAngry);
  Pointer(platform::EventKind::PointerUp, Grip("tools/teapot"), 3);
  Carry("tools/teapot", {At("cup/rim")}, 120);
  EXPECT_EQ(Level(), 0.0f);
  EXPECT_FALSE(Shown("cup/wave"));
  EXPECT_LT(glm::distance(At("tools/teapot"), teapotHome), 0.01f);

  // The ice scoop stays on its hook until the pearls are in.
  Carry("tools/ice-scoop", {At("bucket"), At("cup/front")});
  EXPECT_EQ(At("tools/ice-scoop"), scoopHome);
  EXPECT_FALSE(Shown("cup/ice-1"));

  // One trip of the ladle brings three spoonfuls of the six; the second finishes the pearls.
  Carry("tools/ladle", {At("pot"), At("cup/front")});
  EXPECT_TRUE(Shown("cup/pearls-3"));
  EXPECT_FALSE(Shown("cup/pearls-4"));
  EXPECT_EQ(level->GetCountItem(), 6);
  Carry("tools/ladle", {At("pot"), At("cup/front")});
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
  Carry("tools/teapot", {At("cup/rim")}, 45);
  const float part = Level();
  EXPECT_GT(part, 0.0f);
  EXPECT_LT(part, 0.55f);
  EXPECT_EQ(level->GetCountItem(), 4);

  // Held long enough, the tea stops at its own level and the step is done.
  Carry("tools/teapot", {At("cup/rim")}, 180);
  EXPECT_FLOAT_EQ(Level(), 0.55f);
  EXPECT_EQ(level->GetCountItem(), 3);

  // The teapot is finished: lifting it again pours nothing.
  Carry("tools/teapot", {At("cup/rim")}, 60);
  EXPECT_FLOAT_EQ(Level(), 0.55f);

  Carry("tools/jug", {At("cup/rim")}, 180);
  EXPECT_FLOAT_EQ(Level(), 0.85f);
  EXPECT_TRUE(Shown("cup/wave/milk-body"));
  EXPECT_EQ(level->GetCountItem(), 2);

  // The lid first, then the straw through its slit.
  EXPECT_FALSE(Shown("cup/straw-slot"));
  Carry("tools/straw", {At("cup/rim")});
  EXPECT_EQ(level->GetCountItem(), 2);
  Carry("tools/lid", {At("cup/rim")});
  EXPECT_TRUE(Shown("cup/straw-slot"));
  Carry("tools/straw", {At("cup/straw-slot")});
  Steps(60);  // the last step reports a second after it ends
  EXPECT_EQ(level->GetCountItem(), 0);
  EXPECT_TRUE(Shown("cup/smile"));
}

}  // namespace
}  // namespace oj::test
