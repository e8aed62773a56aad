// Hanging the pictures: the hammer waits for both nails, a picture waits for the nails to be
// knocked in (earlier it goes back as a wrong move), and the duster waits for both pictures.
#include <gtest/gtest.h>

#include <string>

#include "engine/scratch/scratch_layer.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj {
namespace {

class Level063 : public test::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level63");
  }

  float Erased(const std::string& path) { return Get<ScratchLayer>(path)->ErasedFraction(); }
  // Sweeps the duster over the sea picture's glass, wherever the picture is.
  void Dust() {
    const Vec2 glass = At("frames/big");
    Sweep("tools/cloth", glass.x - 1.5f, glass.x + 1.5f, glass.y + 0.9f, glass.y - 1.1f, 0.3f);
  }
  void Hang(const char* picture, const char* place) {
    Carry(Centre(picture), At(place));
    Steps(20);
  }
};

TEST_F(Level063, EachStepWaitsForTheOneBefore) {
  const Vec2 floor = At("frames/big");

  // The duster before anything is hung wipes nothing (the face frowns; no life is lost).
  Dust();
  EXPECT_EQ(Erased("frames/big/dust"), 0);
  EXPECT_TRUE(Live("tools/cloth"));
  EXPECT_EQ(wrongMoves, 0);

  // A picture hung before the nails are in goes back to the floor.
  Hang("frames/big", "wall/f1");
  EXPECT_TRUE(Live("frames/big"));
  EXPECT_NEAR(At("frames/big").x, floor.x, 0.05f);
  EXPECT_NEAR(At("frames/big").y, floor.y, 0.05f);
  EXPECT_EQ(wrongMoves, 1);

  // One nail on its cross is not enough for the hammer.
  Carry(Centre("nails/n1"), At("wall/m1"));
  Steps(20);
  EXPECT_FALSE(Live("nails/n1"));
  Tap("tools/hammer");
  EXPECT_TRUE(Live("tools/hammer"));
  EXPECT_FALSE(Shown("wall/d1"));

  // A cross takes one nail: the second, held to the taken one, goes back to the tin.
  Carry(Centre("nails/n2"), At("wall/m1"));
  Steps(20);
  EXPECT_TRUE(Live("nails/n2"));
  // On the free cross it stays, and now the hammer knocks both in.
  Carry(Centre("nails/n2"), At("wall/m2"));
  Steps(20);
  Tap("tools/hammer");
  Steps(20);
  EXPECT_FALSE(Live("tools/hammer"));
  EXPECT_TRUE(Shown("wall/d1"));
  EXPECT_TRUE(Shown("wall/d2"));
  EXPECT_FALSE(Shown("nails/n1"));

  // With only one picture up the duster still waits.
  Hang("frames/big", "wall/f1");
  EXPECT_FALSE(Live("frames/big"));
  Dust();
  EXPECT_TRUE(Live("tools/cloth"));
  EXPECT_EQ(Erased("frames/big/dust"), 0);

  Hang("frames/small", "wall/f2");
  EXPECT_FALSE(Live("frames/small"));
  Dust();
  EXPECT_FALSE(Live("tools/cloth"));
  EXPECT_FALSE(Active("frames/big/dust"));
  EXPECT_EQ(wrongMoves, 1);
  EXPECT_TRUE(level->EndedByItems());
}

}  // namespace
}  // namespace oj
