// The muddy window: each tool waits for the one before it. A tool used too early changes
// nothing, goes home and counts as a wrong move.
#include <gtest/gtest.h>

#include <string>

#include "engine/scratch/scratch_layer.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj {
namespace {

class Level010 : public test::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level10", 2);
  }

  float Erased(const std::string& path) { return Get<ScratchLayer>(path)->ErasedFraction(); }

  // Presses the tool and scrubs the whole window with it, row by row.
  void Scrub(const std::string& tool) {
    Vec2 at = At(tool);
    Press(at);
    for (float y = 5.3f; y >= 0.1f; y -= 0.4f) {
      Glide(at, {-2.7f, y}, 20);
      Glide({-2.7f, y}, {2.7f, y}, 20);
      at = {2.7f, y};
    }
    Release(at);
    Steps(20);
  }
  void Carry(Vec2 from, Vec2 to) {
    LevelSceneTest::Carry(from, to, 20);
    Steps(20);
  }
  void Tap(const std::string& path) {
    Press(At(path));
    Release(At(path));
    Steps(5);
  }
};

TEST_F(Level010, EachToolWaitsForTheOneBefore) {
  const Vec2 spongeHome = At("tools/sponge");
  const Vec2 potHome = At("pots/daisies");

  // The sponge while leaves still cling to the glass.
  Scrub("tools/sponge");
  EXPECT_EQ(Erased("window/mud"), 0);
  EXPECT_TRUE(Live("tools/sponge"));
  EXPECT_NEAR(At("tools/sponge").x, spongeHome.x, 0.05f);
  EXPECT_EQ(wrongMoves, 1);

  // A pot while the window is dirty.
  Carry(potHome, At("spots/middle"));
  EXPECT_TRUE(Live("pots/daisies"));
  EXPECT_NEAR(At("pots/daisies").y, potHome.y, 0.05f);
  EXPECT_EQ(wrongMoves, 2);

  for (const char* leaf : {"leaves/maple", "leaves/oak", "leaves/red"}) Tap(leaf);
  Steps(60);

  // The squeegee before the mud is off: the suds are not there yet.
  Scrub("tools/squeegee");
  EXPECT_TRUE(Live("tools/squeegee"));
  EXPECT_EQ(wrongMoves, 3);

  Scrub("tools/sponge");
  EXPECT_FALSE(Active("window/mud"));
  EXPECT_TRUE(Active("window/suds"));
  Scrub("tools/squeegee");
  EXPECT_FALSE(Active("window/suds"));
  EXPECT_TRUE(Active("window/cat"));

  Carry(At("pots/daisies"), At("spots/middle"));
  EXPECT_FALSE(Live("pots/daisies"));
  EXPECT_EQ(wrongMoves, 3);
}

}  // namespace
}  // namespace oj
