// Packing the school bag: nothing goes in before the zip is open, the things go in in the order
// of packing, and the pull that shuts the zip comes only once the bottle is in.
#include <gtest/gtest.h>

#include <string>

#include "tests/levels/level_scene_fixture.h"

namespace oj {
namespace {

class Level055 : public test::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level55");
  }

  // Drags a thing onto a place by its drawn centre and waits for it to settle.
  void Put(const std::string& thing, const std::string& place) {
    Carry(Centre(thing), At(place));
    Steps(30);
  }
  void Zip(const std::string& pull, const std::string& to) {
    Carry(Centre(pull), At(to) + Vec2(to == "bag/stop-right" ? 0.5f : -0.5f, 0));
    Steps(30);
  }
};

TEST_F(Level055, ThingsGoInOnlyInTheirTurnAndTheZipShutsLast) {
  const Vec2 bookHome = At("things/book-blue");
  // The bag is shut: a book carried over the top stays out, where it was let go.
  Carry(Centre("things/book-blue"), {-1.3f, 1.6f});
  Steps(30);
  EXPECT_NEAR(At("things/book-blue").y, 1.6f, 0.2f);
  EXPECT_FALSE(Shown("bag/mouth"));
  EXPECT_EQ(level->itemGames.size(), 5u);
  Carry(Centre("things/book-blue"), bookHome);
  Steps(30);

  Zip("bag/zip-open", "bag/stop-right");
  EXPECT_TRUE(Shown("bag/mouth"));
  EXPECT_FALSE(Shown("bag/shut"));
  EXPECT_EQ(level->itemGames.size(), 4u);

  // The lunch box before the books: not taken.
  const Vec2 lunchSlot = At("bag/mouth/slot-lunch");
  Put("things/lunch", "bag/mouth/slot-lunch");
  EXPECT_EQ(level->itemGames.size(), 4u);

  Put("things/book-red", "bag/mouth/slot-book-1");
  Put("things/book-blue", "bag/mouth/slot-book-2");
  EXPECT_EQ(level->itemGames.size(), 3u);
  Put("things/lunch", "bag/mouth/slot-lunch");
  EXPECT_NEAR(At("things/lunch").x, lunchSlot.x, 0.05f);
  EXPECT_EQ(level->itemGames.size(), 2u);

  EXPECT_FALSE(Shown("bag/zip-shut"));
  Put("things/bottle", "bag/slot-bottle");
  EXPECT_TRUE(Shown("bag/zip-shut"));
  EXPECT_FALSE(Shown("bag/zip-open"));

  Zip("bag/zip-shut", "bag/stop-left");
  EXPECT_TRUE(Shown("bag/packed"));
  EXPECT_FALSE(Shown("bag/mouth"));
  EXPECT_FALSE(Shown("things/book-red"));
  EXPECT_TRUE(Shown("things/bottle"));
  Seconds(3);
  EXPECT_TRUE(level->EndedByItems());
}

}  // namespace
}  // namespace oj
