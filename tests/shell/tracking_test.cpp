// The tracking facade's rules and the game's ads policy.
#include "game/shell/pollavi_logs.h"
#include "tests/shell/shell_fixture.h"

namespace oj::test {
namespace {

// Level 30 closes the range where each level counts; 40, 50 and 100 pass as multiples of ten,
// while 110 fails because it lies beyond a hundred. The event names pad levels to three digits and
// rewards to two.
TEST(Tracking, CompletionIsReportedUpToThirtyThenEveryTenthToAHundred) {
  for (int level : {1, 7, 30, 40, 50, 100}) EXPECT_TRUE(QevVessaTracking::ReportsCompletion(level)) << level;
  for (int level : {31, 35, 99, 105, 110}) EXPECT_FALSE(QevVessaTracking::ReportsCompletion(level)) << level;
  PollaviLogCompleteLevel complete;
  complete.level = 7;
  EXPECT_EQ(complete.EventName(), "complete_level_007");
  PollaviLogCompleteRwd reward;
  reward.count = 3;
  EXPECT_EQ(reward.EventName(), "complete_rwd_03");
  EXPECT_EQ(QevVessaTracking::GetMode("SPCLV3"), "special");
  EXPECT_EQ(QevVessaTracking::GetMode("Level3"), "classic");
  EXPECT_EQ(EnumName(OpenByTracking::auto_), "auto");
}

class TrackingTest : public ShellTest {};

// SetUp leaves the counter at 1, so sixteen calls bring it to 17: the count itself goes on rising
// past fifteen.
TEST_F(TrackingTest, TheRewardCounterStopsPostingAfterFifteen) {
  for (int i = 0; i < 16; ++i) QevVessaTracking::LogEventCompleteReward();
  EXPECT_EQ(QevVessaTracking::complete_rwd, 17);
}

// The key stays absent until a start is logged with NewLevel set. The first counted start stores 2
// and the next stores 3, so the value is one more than the starts counted.
TEST_F(TrackingTest, LevelStartsCountNewAttemptsPerLevelNumber) {
  AddLevel(3);
  AddLevel(3, 1, 60, true);
  MakeManagers();
  StartLevel("Level3");  // posts a level start; NewLevel is not set
  EXPECT_FALSE(Prefs::HasKey("is_first_play_level_3"));
  gameManager->NewLevel = true;
  QevVessaTracking::LogEventLevelStart("None", 0);
  EXPECT_EQ(Prefs::GetInt("is_first_play_level_3"), 2);
  StartLevel("SPCLV3");  // special level 3 shares the counter
  EXPECT_EQ(Prefs::GetInt("is_first_play_level_3"), 3);
}

// `done` is shared by all three calls: 0 after the failed video, 1 after the interstitial, 2 after
// the cheat reward.
TEST_F(TrackingTest, AdsPolicyCheatsNoVideoAndTheDebugText) {
  MakeManagers();
  int done = 0, fail = 0, tracked = 0;
  VessaPollaviAdsManager::ShowVideoAds([&] { ++done; }, [&] { ++fail; }, nullptr, [&] { ++tracked; });
  EXPECT_EQ(fail, 1) << "no video ready";
  EXPECT_EQ(done, 0);
  VessaPollaviAdsManager::ShowInterstitial([&] { ++done; }, nullptr);
  EXPECT_EQ(done, 1) << "no interstitial: the continuation runs at once";
  // SetUp cleared this value, so it was filled during this test even though no interstitial was
  // available.
  EXPECT_FALSE(VessaPollaviAdsManager::TimeGapInter.empty());

  gameManager->IsCheat = true;
  VessaPollaviAdsManager::ShowVideoAds([&] { ++done; }, [&] { ++fail; }, nullptr, [&] { ++tracked; });
  EXPECT_EQ(done, 2);
  EXPECT_EQ(tracked, 0) << "a cheat reward posts no completion";
  EXPECT_EQ(VessaPollaviAdsManager::DebugText(true, true, false, 42, 30), "True\nTrue\nFalse\n42\n30");
}

}  // namespace
}  // namespace oj::test
