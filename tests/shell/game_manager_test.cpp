// Start-up: which level is prepared, what the first and later starts open, the lists loaded in
// the background, the settings file; and a flow through the real managers from the start to a
// win and on to the next level.
#include "engine/core/app_events.h"
#include "engine/core/prefs.h"
#include "game/shell/module.h"
#include "tests/shell/shell_fixture.h"

namespace oj::test {
namespace {

// The choice is a zero-based index, with special levels counted from 10000. An index past the end
// wraps: 7 with 5 levels gives 7 mod 5 = 2, so Level3, and 10004 with 3 special ones gives 4 mod 3
// = 1, so SPCLV2. 9999 would wrap to Level5, yet it must give Level1, as must a negative choice or
// an empty list.
TEST(GameManagerChoice, TheSceneToPrepareAlwaysExists) {
  struct Case {
    int choose, levels, specials;
    const char* scene;
  } cases[] = {
      {0, 5, 3, "Level1"},     {4, 5, 3, "Level5"},     {5, 5, 3, "Level1"},  {7, 5, 3, "Level3"},
      {10002, 5, 3, "SPCLV3"}, {10004, 5, 3, "SPCLV2"}, {-1, 5, 3, "Level1"}, {5000, 5, 3, "Level1"},
      {9999, 5, 3, "Level1"},  {10000, 5, 0, "Level1"}, {3, 0, 0, "Level1"},
  };
  for (auto& c : cases)
    EXPECT_EQ(GameManager::SceneForChoice(c.choose, c.levels, c.specials), c.scene)
        << c.choose << " with " << c.levels << " levels and " << c.specials << " special ones";
}

class GameManagerTest : public ShellTest {
 protected:
  // The levels and the hint file come before the managers, and the counts and lists checked below
  // rest on them: three ordinary levels, one special, and a hint for level 2 only.
  void SetUp() override {
    ShellTest::SetUp();
    for (int n = 1; n <= 3; ++n) AddLevel(n);
    AddLevel(1, 1, 60, true);
    Write("game/levels/level002/hint.yaml",
          "type: HintData\ntxtHints:\n  - {Description: Put the pencils away, pos: [0, 300], size: [600, 120], "
          "sizeFont: 44}\n");
    MakeManagers();
  }
  // The scene's name is not enough: on a later day Level1 is the active scene while its level
  // object sleeps behind the home screen.
  bool InLevel(const std::string& scene) {
    return engine().activeScene().name() == scene && Level() && Level()->gameObject().activeInHierarchy();
  }
};

TEST_F(GameManagerTest, CountsCoverTheLevelsThatExist) {
  EXPECT_EQ(levelManager->CountMaxLevel, 3);
  EXPECT_EQ(levelManager->CountMaxLevelSPC, 1);
}

TEST_F(GameManagerTest, FlowFromTheFirstStartToAWinAndTheNextLevel) {
  gameManager->CallStart();
  ASSERT_TRUE(StepUntil([&] { return gameManager->splashDone(); }));
  EXPECT_TRUE(InLevel("Level1"));
  EXPECT_EQ(Prefs::GetInt("TheFirstOpenApp"), 1);
  // Progress keys are zero-based, so Level0 belongs to the scene Level1. Here 1 is an open level
  // and 2, after the win below, a finished one.
  EXPECT_EQ(Prefs::GetInt("Level0"), 1);
  EXPECT_TRUE(gameManager->NewLevel);
  EXPECT_FALSE(VessaPollaviAdsManager::TimeGapInter.empty());

  // The background lists: one thumbnail slot and one hint per level, in level order.
  Seconds(1);
  EXPECT_EQ(gameManager->sprThumbs.size(), 3);
  EXPECT_EQ(gameManager->sprThumbSPCs.size(), 1);
  ASSERT_TRUE(gameManager->Hint);
  ASSERT_EQ(gameManager->Hint->Hints.size(), 3u);
  // A level without a hint file still takes a slot, an empty one, so that an index in this list
  // matches the level's own.
  EXPECT_TRUE(gameManager->Hint->Hints[0]->txtHints.empty());
  ASSERT_EQ(gameManager->Hint->Hints[1]->txtHints.size(), 1u);
  EXPECT_EQ(gameManager->Hint->Hints[1]->txtHints[0].Description, "Put the pencils away");
  EXPECT_EQ(gameManager->Hint->Hints[1]->txtHints[0].sizeFont, 44);

  LevelControl* level = Level();
  EXPECT_EQ(level->GetTime(), 60);
  Press();
  EXPECT_EQ(level->GetTime(), 59);
  // Finishing both items wins the level. The saved values are read with no frame in between, so
  // progress must be stored within the last call and not when the popup opens.
  level->DoneItemGame(Item(0));
  level->DoneItemGame(Item(1));
  EXPECT_EQ(Prefs::GetInt("Level0"), 2);
  EXPECT_EQ(Prefs::GetInt("Level1"), 1);
  EXPECT_EQ(Prefs::GetInt("ChooseLevel"), 1);
  Seconds(1.1f);
  EXPECT_FALSE(level->popupPending());

  // On to the next level, as the win popup's next button does after a win that opened it.
  levelManager->DespawnLevel();
  loader->CallStart(1);
  EXPECT_TRUE(loader->Busy());
  ASSERT_TRUE(StepUntil([&] { return !loader->Busy(); }, 600));
  EXPECT_TRUE(InLevel("Level2"));
  EXPECT_EQ(Prefs::GetInt("ChooseLevel"), 1);
  // Fetched again, because `level` pointed into the level that was despawned.
  LevelControl* next = Level();
  Seconds(2);
  EXPECT_EQ(next->GetTime(), 60) << "the countdown waits for the first touch";
  Press();
  EXPECT_EQ(next->GetTime(), 59);
  Seconds(1);
  EXPECT_EQ(next->Hint->txtHints.size(), 1u) << "the level's own hint entry";
}

TEST_F(GameManagerTest, ALaterStartOnTheFirstDayOpensTheChosenLevel) {
  Prefs::SetInt("TheFirstOpenApp", 1);
  Prefs::SetInt("ChooseLevel", 2);
  // A closed first level, which the start must set back to 1.
  Prefs::SetInt("Level0", 0);
  GameConfig::Data.StartGame = Module::NowText();
  // CallStart reads the settings from the file, so a start date set only in memory would be lost.
  CustomFile::Save(GameConfig::Data, "Config", "DataConfig");
  gameManager->CallStart();
  ASSERT_TRUE(StepUntil([&] { return gameManager->splashDone(); }));
  EXPECT_TRUE(InLevel("Level3"));
  EXPECT_EQ(Prefs::GetInt("Level0"), 1) << "the first level is always open";
  EXPECT_TRUE(gameControl->isGamePlay);
}

TEST_F(GameManagerTest, ALaterDayOpensTheHomeScreenWithTheLevelAsleepBehindIt) {
  Prefs::SetInt("TheFirstOpenApp", 1);
  // Two whole days back, so the stored date is an earlier one at whatever hour the test runs.
  GameConfig::Data.StartGame = Module::DateText(Module::ParseDate(Module::NowText()).value() - 86400 * 2);
  CustomFile::Save(GameConfig::Data, "Config", "DataConfig");
  gameManager->CallStart();
  ASSERT_TRUE(StepUntil([&] { return gameManager->splashDone(); }));
  ASSERT_NE(Level(), nullptr);
  EXPECT_EQ(engine().activeScene().name(), "Level1");
  EXPECT_FALSE(Level()->gameObject().activeInHierarchy());
  EXPECT_FALSE(gameControl->isGamePlay);
  EXPECT_TRUE(levelManager->PendingGame);
}

TEST_F(GameManagerTest, BadSavedValuesGiveTheDefaultsWithAWarning) {
  // The text has a value of the wrong type and also breaks off inside a string, so either warning
  // below is accepted, depending on which is met first.
  Write("data/data/Config/DataConfig.txt", "{\"VolumeMusic\": \"loud\", \"Coin\": 5, \"Name\": \"");
  Prefs::SetString("ChooseLevel", "seven");
  Prefs::SetInt("Localize", 9);
  gameManager->CallStart();
  ASSERT_TRUE(StepUntil([&] { return gameManager->splashDone(); }));
  EXPECT_TRUE(InLevel("Level1"));
  EXPECT_TRUE(GameConfig::Data.VolumeMusic);
  EXPECT_TRUE(console().Contains("'ChooseLevel' is not a whole number"));
  EXPECT_TRUE(console().Contains("'VolumeMusic' has the wrong type") || console().Contains("Failed to load data"));
}

TEST_F(GameManagerTest, LosingFocusWritesTheSettingsFileEachTime) {
  GameConfig::Data.VolumeMusic = false;
  CustomFile::Save(GameConfig::Data, "Config", "DataConfig");
  // Memory now holds the default, music on, while the file says off. A write at this point would
  // show up as music on.
  GameConfig::Data = DataConfig{};
  AppEvents::focus.Raise(false);  // before the record is read: the saved one must stay
  ASSERT_TRUE(CustomFile::Load("Config", "DataConfig"));
  EXPECT_FALSE(CustomFile::Load("Config", "DataConfig")->VolumeMusic);

  gameManager->CallStart();
  EXPECT_FALSE(GameConfig::Data.VolumeMusic);
  engine().Step();
  auto path = std::filesystem::path(CustomFile::GetFilePath("Config", "DataConfig"));
  // With the file gone, its existence alone tells whether a focus change wrote it.
  std::filesystem::remove(path);
  AppEvents::focus.Raise(true);
  EXPECT_FALSE(std::filesystem::exists(path)) << "regaining focus writes nothing";
  GameConfig::Data.VolumeSound = false;
  AppEvents::focus.Raise(false);
  ASSERT_TRUE(std::filesystem::exists(path));
  auto back = CustomFile::Load("Config", "DataConfig");
  ASSERT_TRUE(back);
  EXPECT_FALSE(back->VolumeSound);
  // The value is turned back, so a game that saved only on the first loss of focus would leave
  // false in the file.
  GameConfig::Data.VolumeSound = true;
  AppEvents::focus.Raise(false);
  EXPECT_TRUE(CustomFile::Load("Config", "DataConfig")->VolumeSound);
}

TEST_F(GameManagerTest, DelayActionWaitsOneRealSecondWhateverTheTimeScale) {
  int ran = 0;
  // At scale zero game time stands still, so only a delay counted in real time can run out: not
  // yet at 0.9 s, once by 1.1 s.
  engine().SetTimeScale(0);
  gameManager->DelayAction([&] { ++ran; });
  Seconds(0.9f);
  EXPECT_EQ(ran, 0);
  Seconds(0.2f);
  EXPECT_EQ(ran, 1);
  engine().SetTimeScale(1);
}

}  // namespace
}  // namespace oj::test
