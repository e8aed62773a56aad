// The wipe loader: which scene an index loads, what it stores for the next start, one load at
// a time, and a countdown that waits for the first touch on the new level.
#include "engine/core/prefs.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "tests/shell/shell_fixture.h"

namespace oj::test {
namespace {

class WipeLoaderTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    for (int n = 1; n <= 3; ++n) AddLevel(n);
    AddLevel(1, 1, 60, true);
    AddLevel(2, 1, 60, true);
    MakeManagers();
    StartLevel("Level1");
  }
  void LoadAndWait() {
    ASSERT_TRUE(StepUntil([&] { return !loader->Busy(); }, 600));
  }
};

TEST_F(WipeLoaderTest, IndexesWrapAroundTheCounts) {
  struct Case {
    int level;
    bool special;
    const char* scene;
    int choose;
  } cases[] = {{0, false, "Level1", 0},  {3, false, "Level1", 0},    {5, false, "Level3", 2},
               {-1, false, "Level3", 2}, {1, true, "SPCLV2", 10001}, {2, true, "SPCLV1", 10000}};
  for (auto& c : cases) {
    int choose = -7;
    EXPECT_EQ(Popup_LoadScene::SceneFor(c.level, c.special, &choose), c.scene) << c.level;
    EXPECT_EQ(choose, c.choose) << c.level;
  }
}

TEST_F(WipeLoaderTest, LoadsBehindTheWipeAndIgnoresASecondRequest) {
  loader->CallStart(3);  // wraps to the first level
  EXPECT_TRUE(loader->Busy());
  EXPECT_EQ(Prefs::GetInt("ChooseLevel"), 0);
  Steps(10);
  loader->CallStartSPC(1);  // a second button pressed during the wipe
  EXPECT_EQ(Prefs::GetInt("ChooseLevel"), 0);
  LoadAndWait();
  EXPECT_EQ(engine().activeScene().name(), "Level1");
  EXPECT_FALSE(loader->gameObject().activeSelf());

  loader->CallStartSPC(1);
  EXPECT_EQ(Prefs::GetInt("ChooseLevel"), 10001);
  LoadAndWait();
  EXPECT_EQ(engine().activeScene().name(), "SPCLV2");
  ASSERT_NE(Level(), nullptr);
  EXPECT_TRUE(gameControl->isGamePlay);
  Seconds(1);
  EXPECT_EQ(Level()->GetTime(), 60) << "no countdown before the first touch";
  Press();
  EXPECT_EQ(Level()->GetTime(), 59);
}

TEST_F(WipeLoaderTest, TheOldLevelsArtGoesOnceTheNewLevelIsUp) {
  // Level 2 draws a sprite of its own sheet; once level 3 has replaced it, nothing may keep that
  // sheet in memory, or every level played would stay.
  Write("game/levels/level002/art.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
  <symbol id="dot" viewBox="-10 -10 20 20"><circle r="10" fill="#f00"/></symbol></svg>)");
  Write("game/levels/level002/scene.yaml",
        "use: level\nLevelControl: {TimePlay: 60, itemGames: [items/*]}\n"
        "children:\n  - name: items\n    children:\n      - {name: item0, sprite: dot, CountedItem: {}}\n");
  loader->CallStart(1);
  LoadAndWait();
  ASSERT_EQ(engine().activeScene().name(), "Level2");
  GameObject* item = engine().activeScene().Find("level/items/item0");
  if (!item) item = engine().activeScene().Find("items/item0");
  ASSERT_NE(item, nullptr);
  auto* renderer = item->GetComponent<SpriteRenderer>();
  ASSERT_TRUE(renderer && renderer->sprite);
  std::weak_ptr<Sprite> dot = renderer->sprite;
  loader->CallStart(2);
  LoadAndWait();
  ASSERT_EQ(engine().activeScene().name(), "Level3");
  EXPECT_TRUE(dot.expired());
}

TEST_F(WipeLoaderTest, TheWipeTakesAboutThreeSeconds) {
  loader->CallStart(1);
  int frames = 0;
  while (loader->Busy() && frames < 600) {
    engine().Step();
    ++frames;
  }
  // 1 s closing, the load, 1 s pause, 1 s opening.
  EXPECT_GE(frames, 175);
  EXPECT_LE(frames, 200);
}

}  // namespace
}  // namespace oj::test
