/*
 * Drives AdDurationTracker through show, click, leave, return and dismiss calls on a fake clock,
 * and checks the metrics each dismissal returns. Tests move `now` by hand, so seconds pass without
 * waiting.
 */
#include "ads/ad_duration_tracker.h"

#include <gtest/gtest.h>

namespace oj {
namespace {

struct AdDurationTrackerTest : testing::Test {
  double now = 36000.0;  // 10:00:00.0
  AdDurationTracker tracker;
  void SetUp() override {
    // The clock is static and captures this fixture, so TearDown must replace it before the
    // fixture is destroyed.
    AdDurationTracker::SetClock([this] { return now; });
  }
  void TearDown() override { AdDurationTracker::SetClock({}); }
};

TEST_F(AdDurationTrackerTest, DurationRoundsHalfToEvenAndClicksRoundUp) {
  struct Case {
    double shown;
    int expected;
  } cases[] = {{12.5, 12}, {13.5, 14}, {12.4, 12}, {0.5, 0}};
  // The ties tell the rounding apart: 12.5 goes down to 12 and 13.5 up to 14, each to the even
  // neighbour.
  for (auto c : cases) {
    now = 36000.0;
    tracker.OnAdShowedFullScreenContent();
    now += c.shown;
    EXPECT_EQ(tracker.OnAdDismissedFullScreenContent().AdDuration, c.expected) << c.shown;
  }

  now = 36000.0;
  tracker.OnAdShowedFullScreenContent();
  now += 2.1;
  tracker.OnUserClickedAd();
  now += 4;
  tracker.OnUserClickedAd();
  auto m = tracker.OnAdDismissedFullScreenContent();
  EXPECT_EQ(m.AdClickCount, 2);
  // The first click, at 2.1 s, sets the time, rounded up to 3; the one at 6.1 s only adds to the
  // count.
  EXPECT_EQ(m.AdClickTime, 3);
  EXPECT_FALSE(m.AdBounceBackTime.has_value());
}

TEST_F(AdDurationTrackerTest, TimeAwayIsTakenOffAndANewShowResetsEverything) {
  tracker.OnAdShowedFullScreenContent();
  now += 2;
  tracker.OnUserLeavesApp();
  now += 5.7;
  tracker.OnUserReturnsToApp();
  now += 3;
  auto m = tracker.OnAdDismissedFullScreenContent();
  EXPECT_EQ(m.AdDuration, 5);  // 10.7 shown, 5.7 away
  // The 5.7 s away is cut to whole seconds; rounding would give 6.
  EXPECT_EQ(m.AdBounceBackTime, 5);

  tracker.OnAdShowedFullScreenContent();
  now += 1;
  m = tracker.OnAdDismissedFullScreenContent();
  EXPECT_EQ(m.AdDuration, 1);
  EXPECT_EQ(m.AdClickCount, 0);
  EXPECT_FALSE(m.AdClickTime.has_value());
  EXPECT_FALSE(m.AdBounceBackTime.has_value());
}

TEST_F(AdDurationTrackerTest, DismissalWithoutShowGivesEmptyMetrics) {
  auto m = tracker.OnAdDismissedFullScreenContent();
  EXPECT_EQ(m.AdDuration, 0);
  EXPECT_EQ(m.AdClickCount, 0);
  EXPECT_FALSE(m.AdClickTime || m.AdBounceBackTime);
}

}  // namespace
}  // namespace oj
