#include <gtest/gtest.h>

#include <string>

#include "engine/content/scenes.h"
#include "engine/core/asset.h"
#include "engine/core/prefs.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/kit/touch/touch_sprite_renderer.h"
#include "game/levels/level019/level19_all_phase.h"
#include "game/shell/data_config.h"
#include "game/shell/game_control.h"
#include "game/shell/level_control.h"
#include "tests/support/engine_fixture.h"

namespace oj {
namespace {

// The garden scene in play, driven through the engine's own pointer path.
class Level019 : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Resources::SetRoot(OJ_SOURCE_DIR);
    Prefs::ResetInMemory();
    GameConfig::Data = DataConfig{};
    game = Make("game")->AddComponent<GameControl>();
    engine().system<Input>();
    engine().system<Scenes>().LoadNow("Level19");
    Steps(2);
    game->isGamePlay = true;
    // Keeps the level from being won, so that the cloud's report can be watched.
    LevelControl::Instance->itemGames.push_back(Make("never-done")->AddComponent<CountedItem>());
  }
  void TearDown() override {
    EngineTest::TearDown();
    Prefs::ResetInMemory();
  }

  GameObject& Root() { return engine().activeScene().roots().front()->gameObject(); }
  GameObject& Get(const std::string& path) {
    GameObject* o = Root().Find(path);
    if (!o) throw std::runtime_error("no " + path);
    return *o;
  }
  Vec2 At(const std::string& path) { return Vec2(Get(path).transform().position()); }
  bool Shown(const std::string& path) { return Get(path).activeSelf(); }
  bool Live(const std::string& path) { return Get(path).GetComponent<TouchSpriteRenderer>()->enabled(); }
  const Sprite* Drawn(const std::string& path) { return Get(path).GetComponent<SpriteRenderer>()->sprite.get(); }
  bool Counted(const std::string& path) {
    for (auto& item : LevelControl::Instance->itemGames)
      if (item && &item->gameObject() == &Get(path)) return true;
    return false;
  }

  void Pointer(platform::EventKind kind, Vec2 world) {
    engine().system<Input>().InjectPointer(kind, Camera::Main()->WorldToScreenPoint(Vec3(world, 0)));
    Steps(1);
  }
  // Carries what lies at `from` to `to` and lets go there, as a finger would.
  void Drag(Vec2 from, Vec2 to) {
    Pointer(platform::EventKind::PointerDown, from);
    for (int i = 1; i <= 30; ++i) Pointer(platform::EventKind::PointerMove, from + (to - from) * (i / 30.0f));
    Steps(10);
    Pointer(platform::EventKind::PointerUp, to);
  }
  void Seconds(float s) { Steps(static_cast<int>(s * 60.0f + 0.5f)); }

  GameControl* game = nullptr;
  const Vec2 bed{0, 0};
};

// The bed is worked in order: seeds dropped before every hole is dug go back and stay live, and
// the shovel refuses to refill while the seeds are not in; once they are, the first heap goes
// back into the first hole.
TEST_F(Level019, TheBedIsDugSownAndRefilledInOrder) {
  const Vec2 packetHome = At("packet-root/packet");
  GameObject& heap1 = Get("bed/heap-1");  // carried off by the shovel when it refills
  Drag(packetHome, bed);
  Seconds(0.4);
  EXPECT_TRUE(Shown("packet-root/packet"));
  EXPECT_TRUE(Live("packet-root/packet"));
  EXPECT_FALSE(Shown("bed/seeds"));
  EXPECT_NEAR(At("packet-root/packet").x, packetHome.x, 0.05f);

  for (int hole = 1; hole <= 3; ++hole) {
    Drag(At("shovel-root/shovel"), bed);
    Seconds(0.8);
    const std::string n = std::to_string(hole);
    EXPECT_TRUE(Shown("bed/heap-" + n)) << hole;
    EXPECT_FALSE(Shown("bed/soil-" + n)) << hole;
  }

  Drag(At("shovel-root/shovel"), bed);
  Seconds(0.8);
  EXPECT_TRUE(Shown("bed/heap-1"));
  EXPECT_FALSE(Shown("bed/soil-1"));

  Drag(At("packet-root/packet"), bed);
  EXPECT_TRUE(Shown("bed/seeds"));
  EXPECT_FALSE(Shown("packet-root/packet"));

  Drag(At("shovel-root/shovel"), bed);
  Seconds(0.8);
  EXPECT_FALSE(heap1.activeSelf());
  EXPECT_TRUE(Shown("bed/soil-1"));
}

// An empty can or cloud dropped on the bed does nothing, a full one dropped on its source stays
// full, and the cloud counts 3.2 s after a good drop: a 0.2 s move, 1 s of rain, a 2 s drift.
TEST_F(Level019, CanAndCloudFillOnceAndTheCloudCountsAfterItsRain) {
  Root().Find("garden")->GetComponent<Level19_AllPhase>()->Phase2();
  Seconds(1.2);
  const Sprite* emptyCan = Drawn("can");
  Drag(At("can"), bed);
  Seconds(0.4);
  EXPECT_EQ(Drawn("can"), emptyCan);
  EXPECT_TRUE(Live("can"));

  Drag(At("can"), At("butt"));
  const Sprite* fullCan = Drawn("can");
  EXPECT_NE(fullCan, emptyCan);
  Seconds(0.4);
  Drag(At("can"), At("butt"));
  EXPECT_EQ(Drawn("can"), fullCan);
  Seconds(0.4);

  Drag(At("can"), bed);
  EXPECT_FALSE(Live("can"));
  Seconds(1.4);
  EXPECT_TRUE(Shown("plants"));
  Seconds(1.2);  // the cloud slides in

  const Sprite* whiteCloud = Drawn("cloud");
  Drag(At("cloud"), At("plants"));
  EXPECT_EQ(Drawn("cloud"), whiteCloud);
  EXPECT_TRUE(Live("cloud"));

  Drag(At("cloud"), At("storm"));
  EXPECT_NE(Drawn("cloud"), whiteCloud);
  Drag(At("cloud"), At("plants"));
  EXPECT_FALSE(Live("cloud"));
  Seconds(3.1);
  EXPECT_TRUE(Counted("cloud"));
  Seconds(0.2);
  EXPECT_FALSE(Counted("cloud"));
}

}  // namespace
}  // namespace oj
