// The level controller: countdown, win step and its progress keys, lose and revive, and the
// reports and popups that must not be lost or misplaced.
#include "engine/core/prefs.h"
#include "tests/shell/shell_fixture.h"

namespace oj::test {
namespace {

// Plays small levels from start to win or loss and checks what the controller leaves behind. Each
// test starts a level by scene name, then drives it with presses, item reports or direct calls
// while stepping the engine. The results show up in the level itself, in the Prefs keys and in two
// shared flags: gameControl->isGamePlay says play is on, levelManager->PendingGame freezes it.
// SetUp adds the levels before it makes the managers, and a test that depends on a stored key sets
// it before StartLevel.
class LevelControlTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    for (int n = 1; n <= 4; ++n) AddLevel(n);
    AddLevel(1, 1, 60, true);
    AddLevel(2, 1, 60, true);
    MakeManagers();
    engine().Step();
  }
};

TEST_F(LevelControlTest, StartRegistersTheLevelAndTheFirstPressStartsTheCountdown) {
  LevelControl* level = StartLevel("Level2");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(LevelControl::Instance.get(), level);
  EXPECT_TRUE(gameControl->isGamePlay);
  EXPECT_FALSE(levelManager->PendingGame);
  EXPECT_EQ(level->CurrentZ, -1);
  EXPECT_EQ(level->Star, 3);
  EXPECT_EQ(level->GetCountItem(), 2);

  Seconds(3);
  EXPECT_EQ(level->GetTime(), 60) << "no countdown before the first press";
  Press();
  EXPECT_EQ(level->GetTime(), 59) << "the first tick comes one frame after the press";
  Seconds(1);  // any second holds exactly one tick
  EXPECT_EQ(level->GetTime(), 58);

  // Frozen play skips ticks without stopping them.
  levelManager->PendingGame = true;
  // Three frozen seconds leave 58, and one second after the thaw gives 57, not 54: skipped ticks
  // are never made up.
  Seconds(3);
  EXPECT_EQ(level->GetTime(), 58);
  levelManager->PendingGame = false;
  Seconds(1);
  EXPECT_EQ(level->GetTime(), 57);
}

TEST_F(LevelControlTest, RelaxedModeNeverCountsDown) {
  // Stored before the level starts, so the mode already holds at the first press.
  Prefs::SetInt("JustFun", 1);
  LevelControl* level = StartLevel("Level1");
  Press();
  Seconds(3);
  EXPECT_EQ(level->GetTime(), 60);
}

TEST_F(LevelControlTest, RunningOutOfTimeLosesAndARevivePlaysOn) {
  LevelControl* level = StartLevel("Level1");
  // Both time fields drop to 1 together: the one tick that comes with the press then empties the
  // clock, and the granted total checked at the end starts from 1 instead of 60.
  level->TimePlay = 1;
  level->_TimePlay = 1;
  Press();
  EXPECT_EQ(level->GetTime(), 0);
  EXPECT_FALSE(gameControl->isGamePlay);
  EXPECT_TRUE(levelManager->PendingGame);
  EXPECT_TRUE(level->popupPending()) << "the lose popup opens 1 s later";

  // A task finished between the time-out and the revive is held, not lost.
  level->DoneItemGame(Item(0));
  EXPECT_EQ(level->GetCountItem(), 2);
  EXPECT_EQ(level->HeldReports(), 1);

  level->OnRevive();
  EXPECT_EQ(level->GetTime(), 60);
  EXPECT_TRUE(gameControl->isGamePlay);
  EXPECT_FALSE(levelManager->PendingGame);
  // OnRevive only unfreezes play. The next frame does the rest: it counts the held report (2 to 1)
  // and makes the first new tick (60 to 59).
  engine().Step();
  EXPECT_EQ(level->GetCountItem(), 1) << "the held report counts once play goes on";
  EXPECT_EQ(level->GetTime(), 59) << "a revive restarts the countdown without a press";
  Seconds(1);
  EXPECT_EQ(level->GetTime(), 58);

  // A revive adds its 60 s to what is left and does not reset the clock: 58 becomes 118.
  level->OnRevive();
  EXPECT_EQ(level->ContinueTimes, 2);
  // Granted seconds count as played: 1 + 60 + 60 granted, 118 left after 3 ticks.
  EXPECT_EQ(level->PlayTime(), 3);
}

TEST_F(LevelControlTest, ExtraTimeIsNotCountedAsPlayed) {
  LevelControl* level = StartLevel("Level1");
  Press();
  // The first tick comes with the press and four more follow at whole seconds, so 4.5 s holds
  // five: 60 - 5 + 30 = 85.
  Seconds(4.5f);  // 5 ticks
  level->AddTime(30);
  EXPECT_EQ(level->GetTime(), 85);
  EXPECT_EQ(level->PlayTime(), 5);
}

// Three reports arrive for two items. The repeat of item 0 must count once, or the count would
// pass zero and end at -1. Frames that go by under the freeze count nothing; a single frame after
// it takes in all the held reports and wins.
TEST_F(LevelControlTest, ReportsUnderAFreezeAreHeldAndCountedWhenPlayResumes) {
  LevelControl* level = StartLevel("Level1");
  levelManager->PendingGame = true;  // the skip popup is open
  level->DoneItemGame(Item(0));
  level->DoneItemGame(Item(0));  // a second report of the same item
  level->DoneItemGame(Item(1));
  Steps(3);
  EXPECT_EQ(level->GetCountItem(), 2);
  levelManager->PendingGame = false;  // the skip popup closed without skipping
  engine().Step();
  EXPECT_EQ(level->GetCountItem(), 0);
  EXPECT_FALSE(gameControl->isGamePlay) << "the held reports won the level";
}

// Neither an unlisted item nor a null report may lower the count, since either could then win a
// level with items still open.
TEST_F(LevelControlTest, AReportOfAnItemNotInTheListChangesNothing) {
  LevelControl* level = StartLevel("Level1");
  GameObject* stray = Make("stray");
  level->DoneItemGame(stray->AddComponent<CountedItem>());
  level->DoneItemGame(nullptr);
  EXPECT_EQ(level->GetCountItem(), 2);
  EXPECT_TRUE(gameControl->isGamePlay);
}

// One win: the keys stored beforehand, the scene played, the stars it ends with, and the keys
// expected afterwards. An expected 0 also matches a key that was never written, because GetInt
// gives 0 for those.
struct WinCase {
  const char* name;
  const char* scene;
  std::vector<std::pair<std::string, int>> before;
  int star;
  std::vector<std::pair<std::string, int>> after;
};

// Keys count levels from 0 while scene names count from 1. Winning scene Level3 with 3 stars
// therefore marks Level2 as won (2) with StarLevel2 = 3, and opens the next level as Level3 = 1
// with ChooseLevel = 3. After the last scene, Level4, ChooseLevel becomes 4, one past the end,
// which the loader wraps back to the first level.
TEST_F(LevelControlTest, TheWinStepWritesTheProgressKeys) {
  const WinCase cases[] = {
      {"first win of level 3 opens level 4",
       "Level3",
       {{"Level3", 0}, {"LevelJump2", 0}},
       3,
       {{"Level3", 1}, {"ChooseLevel", 3}, {"NewLevel", 3}, {"Level2", 2}, {"StarLevel2", 3}}},
      {"a level opened by the unlock offer opens nothing",
       "Level3",
       {{"Level3", 0}, {"LevelJump2", 1}, {"ChooseLevel", 7}},
       2,
       {{"Level3", 0}, {"ChooseLevel", 7}, {"Level2", 2}, {"StarLevel2", 2}}},
      {"a replay with fewer stars keeps the best",
       "Level2",
       {{"Level2", 1}, {"Level1", 2}, {"StarLevel1", 3}},
       1,
       {{"StarLevel1", 3}, {"Level1", 2}}},
      {"winning the last level opens the wrap-around",
       "Level4",
       {},
       3,
       {{"Level4", 1}, {"ChooseLevel", 4}, {"Level3", 2}}},
      {"a special level keeps only its stars",
       "SPCLV2",
       {{"StarSPC1", 1}},
       2,
       {{"StarSPC1", 2}, {"Level2", 0}, {"ChooseLevel", 0}, {"StarLevel1", 0}}},
  };
  for (const WinCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Keys written by one case would otherwise pass or spoil the checks of the next.
    Prefs::DeleteAll();
    for (auto& [k, v] : c.before) Prefs::SetInt(k, v);
    LevelControl* level = StartLevel(c.scene);
    // Set after the start, because a level begins with 3 stars.
    level->Star = c.star;
    level->OnWin();
    for (auto& [k, v] : c.after) EXPECT_EQ(Prefs::GetInt(k), v) << k;
    EXPECT_FALSE(gameControl->isGamePlay);
    EXPECT_TRUE(levelManager->PendingGame);
    EXPECT_TRUE(level->popupPending());
  }
}

TEST_F(LevelControlTest, TheLastItemWinsAndFiresTheDoneEventBeforeThePopup) {
  LevelControl* level = StartLevel("Level1");
  int fired = 0;
  level->EventDone.AddListener([&] { ++fired; });
  level->TimeDone = 0;  // counts as 1 s
  Press();
  level->DoneItemGame(Item(0));
  EXPECT_EQ(fired, 0);
  level->DoneItemGame(Item(1));
  // Fired inside the DoneItemGame call itself; no frame has been stepped since the last report.
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(level->TimeDone, 1);
  EXPECT_EQ(Prefs::GetInt("Level0"), 2);
  const int left = level->GetTime();
  // Two seconds outlast the 1 s TimeDone, so this wait covers both the stopped clock and the popup
  // step.
  Seconds(2);
  EXPECT_EQ(level->GetTime(), left) << "the countdown stopped";
  EXPECT_FALSE(level->popupPending()) << "the popup step ran after TimeDone";
}

TEST_F(LevelControlTest, LeavingTheLevelDropsTheWinPopupItStillOwes) {
  LevelControl* level = StartLevel("Level1");
  level->OnWin();
  ASSERT_TRUE(level->popupPending());
  gameControl->GoToHome();  // the pause menu's home, just after the win
  EXPECT_FALSE(level->popupPending());
  EXPECT_FALSE(level->gameObject().activeInHierarchy()) << "the level waits behind the home screen";

  LevelControl* next = StartLevel("Level2");
  next->OnWin();
  ASSERT_TRUE(next->popupPending());
  // The popup must be dropped by the request itself, before any frame of the load runs; otherwise
  // it could open over the next level.
  loader->CallStart(2);  // the pause menu's skip: another level loads
  EXPECT_FALSE(next->popupPending());
}

// Code that reads Hint may rely on it being non-null at any time; a missing picture shows only as
// a null sprBase inside it.
TEST_F(LevelControlTest, TheHintIsNeverMissing) {
  LevelControl* level = StartLevel("Level1");
  ASSERT_NE(level->Hint, nullptr) << "an empty hint before the picture loads";
  EXPECT_TRUE(level->Hint->txtHints.empty());
  Seconds(1);
  ASSERT_NE(level->Hint, nullptr) << "no table: still an empty hint";
  EXPECT_EQ(level->Hint->sprBase, nullptr);
}

TEST_F(LevelControlTest, AWrongMoveTurnsTheFaceAngryOnlyWhenTheSceneHasOne) {
  LevelControl* level = StartLevel("Level1");
  level->OnReduceLive();  // no face: nothing happens
  GameObject* face = Make("face");
  auto* listener = face->AddComponent<CountedItem>();
  int angry = 0;
  LevelControl::ReactionAngry.Connect(listener, [&] { ++angry; });
  level->OnReduceLive();
  // Exactly one: the earlier call, made before anything listened, is not delivered late.
  EXPECT_EQ(angry, 1);
  EXPECT_EQ(level->GetTime(), 60) << "a wrong move costs no time";
}

}  // namespace
}  // namespace oj::test
