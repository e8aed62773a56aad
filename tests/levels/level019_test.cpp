#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/levels/level019/level19_all_phase.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj {
namespace {

// The garden scene in play, driven through the engine's own pointer path.
class Level019 : public test::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level19", 2);
    // Keeps the level from being won, so that the cloud's report can be watched.
    level->itemGames.push_back(Make("never-done")->AddComponent<CountedItem>());
  }

  const Sprite* Drawn(const std::string& path) { return Get<SpriteRenderer>(path)->sprite.get(); }
  bool Counted(const std::string& path) {
    for (auto& item : level->itemGames)
      if (item && &item->gameObject() == Object(path)) return true;
    return false;
  }

  const Vec2 bed{0, 0};
};

// The bed is worked in order: seeds dropped before every hole is dug go back and stay live, and
// the shovel refuses to refill while the seeds are not in; once they are, the first heap goes
// back into the first hole.
TEST_F(Level019, TheBedIsDugSownAndRefilledInOrder) {
  const Vec2 packetHome = At("packet-root/packet");
  GameObject& heap1 = *Object("bed/heap-1");  // carried off by the shovel when it refills
  Carry(packetHome, bed);
  Seconds(0.4);
  EXPECT_TRUE(Active("packet-root/packet"));
  EXPECT_TRUE(Live("packet-root/packet"));
  EXPECT_FALSE(Active("bed/seeds"));
  EXPECT_NEAR(At("packet-root/packet").x, packetHome.x, 0.05f);

  for (int hole = 1; hole <= 3; ++hole) {
    Carry(At("shovel-root/shovel"), bed);
    Seconds(0.8);
    const std::string n = std::to_string(hole);
    EXPECT_TRUE(Active("bed/heap-" + n)) << hole;
    EXPECT_FALSE(Active("bed/soil-" + n)) << hole;
  }

  Carry(At("shovel-root/shovel"), bed);
  Seconds(0.8);
  EXPECT_TRUE(Active("bed/heap-1"));
  EXPECT_FALSE(Active("bed/soil-1"));

  Carry(At("packet-root/packet"), bed);
  EXPECT_TRUE(Active("bed/seeds"));
  EXPECT_FALSE(Active("packet-root/packet"));

  Carry(At("shovel-root/shovel"), bed);
  Seconds(0.8);
  EXPECT_FALSE(heap1.activeSelf());
  EXPECT_TRUE(Active("bed/soil-1"));
}

// An empty can or cloud dropped on the bed does nothing, a full one dropped on its source stays
// full, and the cloud counts 3.2 s after a good drop: a 0.2 s move, 1 s of rain, a 2 s drift.
TEST_F(Level019, CanAndCloudFillOnceAndTheCloudCountsAfterItsRain) {
  Get<Level19_AllPhase>("garden")->Phase2();
  Seconds(1.2);
  const Sprite* emptyCan = Drawn("can");
  Carry(At("can"), bed);
  Seconds(0.4);
  EXPECT_EQ(Drawn("can"), emptyCan);
  EXPECT_TRUE(Live("can"));

  Carry(At("can"), At("butt"));
  const Sprite* fullCan = Drawn("can");
  EXPECT_NE(fullCan, emptyCan);
  Seconds(0.4);
  Carry(At("can"), At("butt"));
  EXPECT_EQ(Drawn("can"), fullCan);
  Seconds(0.4);

  Carry(At("can"), bed);
  EXPECT_FALSE(Live("can"));
  Seconds(1.4);
  EXPECT_TRUE(Active("plants"));
  Seconds(1.2);  // the cloud slides in

  const Sprite* whiteCloud = Drawn("cloud");
  Carry(At("cloud"), At("plants"));
  EXPECT_EQ(Drawn("cloud"), whiteCloud);
  EXPECT_TRUE(Live("cloud"));

  Carry(At("cloud"), At("storm"));
  EXPECT_NE(Drawn("cloud"), whiteCloud);
  Carry(At("cloud"), At("plants"));
  EXPECT_FALSE(Live("cloud"));
  Seconds(3.1);
  EXPECT_TRUE(Counted("cloud"));
  Seconds(0.2);
  EXPECT_FALSE(Counted("cloud"));
}

}  // namespace
}  // namespace oj
