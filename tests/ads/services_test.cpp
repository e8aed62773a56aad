/*
 * Checks the analytics and ads services end to end: a test starts the kernel, runs simulated
 * frames, acts on the ads manager or posts a log record, then reads the journals, the console or
 * the engine's state. Ads are closed, failed or left unfilled through the mediation service. Waits
 * are chosen to fall on a known side of a timer, so changing a delay in the services can require
 * changing the Run calls here. Settings and remote values are applied before Start.
 */
#include <gtest/gtest.h>

#include "analytics/vessa_log_creator.h"
#include "analytics/vessa_logs.h"
#include "analytics/vessa_tracking_helper.h"
#include "kernel/app_events.h"
#include "tests/ads/services_fixture.h"

namespace oj::test {
namespace {

// The phase is left unset on purpose; the first test checks what is sent in its place.
std::shared_ptr<VessaLogLevelStart> LevelStart(int level) {
  auto log = std::make_shared<VessaLogLevelStart>();
  log->level = level;
  log->mode = "classic";
  return log;
}

TEST_F(ServicesTest, RecordsQueueUntilAnalyticsStartsThenGoOutInOrderWithTheirTypes) {
  Start(false);
  LevelStart(4)->Post(true, 1);  // before the platform is ready: queued, with its milestone
  // Two entries: the level start itself and its milestone, classic_start_level_0004.
  EXPECT_EQ(VessaTrackingHelper::NotReadyQueues.size(), 2u);
  Run(1.2);  // the kernel registers its services after 1 s; the dependency check answers next frame
  EXPECT_TRUE(VessaAnalyticTracker::FirebaseReady);
  EXPECT_TRUE(Events("level_start").empty());
  Run(5.1);  // the first re-post try, 5 s after the check
  EXPECT_TRUE(VessaTrackingHelper::NotReadyQueues.empty());
  auto starts = Events("level_start");
  ASSERT_EQ(starts.size(), 1u);
  auto& p = starts[0];
  std::vector<std::string> names;
  for (auto& e : p) names.push_back(e[0]);
  EXPECT_EQ(names, (std::vector<std::string>{"level", "phase", "mode", "is_first_play", "start_count", "sn_ltv_iaa",
                                             "network_connect_type"}));
  EXPECT_EQ(p[0][1], "4");      // level as text
  EXPECT_EQ(p[1][1], 1);        // an unset phase becomes 1
  EXPECT_EQ(p[3][1], "false");  // a flag as lower-case text
  EXPECT_TRUE(p[5][1].is_number_float());
  ASSERT_EQ(AttributionEvents("level_start").size(), 1u);  // the queued copy kept its attribution choice
  // The milestone of level 4 follows its start, once per install.
  LevelStart(4)->Post(true, 0);
  auto names2 = EventNames();
  // Level 4 was posted twice by now, yet the milestone appears once.
  EXPECT_EQ(std::count(names2.begin(), names2.end(), "classic_start_level_0004"), 1);
  EXPECT_EQ(Events("level_start").back()[4][1], 2);  // the per-run counter
  // If app_loading were missing, its position would be the end of the list and the comparison
  // below would fail, so this checks presence as well as order.
  auto first = std::find(names2.begin(), names2.end(), "app_loading");
  EXPECT_LT(first - names2.begin(), std::find(names2.begin(), names2.end(), "level_start") - names2.begin());
}

TEST_F(ServicesTest, AQueuedInterstitialRecordCountsItsMilestoneOnce) {
  Start(false);
  auto log = std::make_shared<VessaLogShowInterstitial>();
  log->placement = "next_level";
  log->Post(false, 0);
  // Long enough for the 1 s service registration and the first re-post 5 s after the check.
  Run(6.5);
  EXPECT_EQ(Events("show_interstitial").size(), 1u);
  // The record passes through Post's queue before it is sent; counting at both points would give 2
  // here.
  EXPECT_EQ(Prefs::GetInt("count_interstitial_showed"), 1);
  auto names = EventNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "show_interstitial_times_0001"), 1);
}

TEST_F(ServicesTest, ARewardedVideoIsReadyOfflineByTheEndOfTheFirstSplash) {
  device->online = false;
  Start();
  Run(3.0);
  EXPECT_TRUE(ads->IsVideoAdsReady());
  EXPECT_FALSE(ads->IsInterstitialAdsReady());  // by default only rewarded videos fill
  // One subscription shows that start-up did not hook the rewarded callbacks twice, which would
  // handle each ad event twice.
  EXPECT_EQ(sdks().mediation.SubscriptionCount(platform::AdFormat::Rewarded), 1);
}

TEST_F(ServicesTest, RewardedVideoRewardsOnlyAfterItsCountdownAndSuspendsTheGameMeanwhile) {
  Start();
  Run(3.0);
  int rewarded = 0;
  auto log = std::make_shared<VessaLogVideoRewarded>();
  log->placement = "hint";
  ads->ShowVideoAds([&] { ++rewarded; }, log);
  EXPECT_TRUE(AdsManager::VideoOpened);
  Run(0.1);
  EXPECT_TRUE(engine().suspended());
  // Taken after the suspension has begun, so any later step of the engine would change it.
  double gameTime = engine().time().time;
  // Outlasts the countdown; the next test closes after 1 s and gets no reward.
  Run(3.5);
  EXPECT_EQ(engine().time().time, gameTime);  // no steps while the card is up
  sdks().mediation.CloseAd();
  // Closing the ad needs a few frames to reach the manager and resume the engine.
  Run(0.05);
  EXPECT_FALSE(engine().suspended());
  EXPECT_EQ(rewarded, 1);
  ASSERT_EQ(Events("video_rewarded").size(), 1u);
  EXPECT_EQ(Param(Events("video_rewarded")[0], "placement"), "hint");
  EXPECT_EQ(Events("show_video").size(), 1u);
  EXPECT_EQ(Events("paid_ad_impression").size(), 1u);
  EXPECT_EQ(Param(Events("paid_ad_impression")[0], "ad_placement"), "hint");
  EXPECT_EQ(Events("ad_duration").size(), 1u);
  Run(3.1);
  EXPECT_FALSE(AdsManager::VideoOpened);  // cleared 3 s after the close
}

TEST_F(ServicesTest, AVideoClosedEarlyOrFailingToDisplayGrantsNothingAndReleasesInterstitials) {
  Start();
  Run(3.0);
  int rewarded = 0;
  ads->ShowVideoAds([&] { ++rewarded; }, std::make_shared<VessaLogVideoRewarded>());
  // Closes the card before the countdown has run out, so the callback must not run.
  Run(1.0);
  sdks().mediation.CloseAd();
  Run(2.0);
  EXPECT_EQ(rewarded, 0);
  EXPECT_TRUE(Events("video_rewarded").empty());
  EXPECT_FALSE(engine().suspended());

  // Leaves time for another video to load, which the assertion then confirms.
  Run(2.0);
  ASSERT_TRUE(ads->IsVideoAdsReady());
  // Makes the next show call fail, so the ad is requested but never appears.
  sdks().mediation.FailCalls("show", 1);
  ads->ShowVideoAds([&] { ++rewarded; }, std::make_shared<VessaLogVideoRewarded>());
  EXPECT_TRUE(AdsManager::VideoOpened);
  // Just over the 3 s after which VideoOpened is cleared.
  Run(3.2);
  EXPECT_EQ(rewarded, 0);
  EXPECT_FALSE(AdsManager::VideoOpened);  // a failed display no longer blocks interstitials
  EXPECT_FALSE(engine().suspended());
}

TEST_F(ServicesTest, InterstitialLoadFailuresRetryWithBackOff) {
  Start();
  std::vector<double> loads;
  // Interstitials do not fill by default, so each load fails and is tried again. The four gaps
  // checked add up to 8 + 8 + 8 + 16 = 40 s, which fits in the minute.
  Run(60);
  for (auto& e : platform::Journal::ReadFile(sdks().mediation.journal().path()))
    if (e["call"] == "load" && e["format"] == "interstitial") loads.push_back(e["time"]);
  ASSERT_GE(loads.size(), 5u);
  std::vector<int> gaps;
  // Rounded to whole seconds, since loads happen on frame boundaries and not at exact times.
  for (size_t i = 1; i < 5; ++i) gaps.push_back(static_cast<int>(std::lround(loads[i] - loads[i - 1])));
  EXPECT_EQ(gaps, (std::vector<int>{8, 8, 8, 16}));
  // Retrying loads again without subscribing again.
  EXPECT_EQ(sdks().mediation.SubscriptionCount(platform::AdFormat::Interstitial), 1);
}

// One reason for refusal: `arrange` brings it about, and `text` must then show up in the console,
// proving that this reason and not another stopped the ad.
struct InterstitialCase {
  const char* name;
  std::function<void(ServicesTest&)> arrange;
  bool shows;
  const char* text;  // in the in-app log when refused
};

TEST_F(ServicesTest, AnInterstitialIsRefusedUnderNoAdsAVideoTheLeaveGraceALowLevelOrTheTimeGapAndShownOtherwise) {
  // Interstitials must be made to fill here, or every request would fail for want of an ad and the
  // cases would prove nothing.
  platform::Sdks::ApplySettings(R"({"adFill": "rewarded,interstitial,banner"})");
  Remote(
      R"({"start_level_show_interstitial": "4", "by_level_condition_inter_rw_time_gap": "", "interstitial_time_gap": "60"})");
  Start();
  Run(3.0);
  ASSERT_TRUE(ads->IsInterstitialAdsReady());
  auto request = [&](int level) {
    auto log = std::make_shared<VessaLogShowInterstitial>();
    log->level = level;
    log->placement = "next_level";
    return ads->ShowInterstitial(log, false, true, nullptr, 0);
  };
  InterstitialCase cases[] = {
      {"no ads", [](ServicesTest&) { AdsManager::SetNoAds(1); }, false, "NoAds=true"},
      {"video opened", [](ServicesTest&) { AdsManager::VideoOpened = true; }, false, "VideoOpened:True"},
      {"leave grace", [](ServicesTest&) { AdsManager::AppLeaving() = 5; }, false, "AppLeaving:5"},
      {"below level", [](ServicesTest&) {}, false, "Level condition not valid"},
  };
  for (auto& c : cases) {
    UIDebugLog::Clear();
    console().Clear();
    c.arrange(*this);
    // The level rule starts at 4. Level 2 breaks it in its own case; the others use 5, so only the
    // arranged state can refuse them.
    bool shown = request(c.name == std::string("below level") ? 2 : 5);
    EXPECT_EQ(shown, c.shows) << c.name;
    EXPECT_TRUE(console().Contains(c.text)) << c.name;
    // Undoes every arrangement, so that no case leaks into the next and the request after the loop
    // has nothing against it.
    AdsManager::SetNoAds(0);
    AdsManager::VideoOpened = false;
    AdsManager::AppLeaving() = 0;
  }
  EXPECT_TRUE(request(5));
  Run(2.0);  // through the overlay's fade-in and wait, when there is one; here there is none
  EXPECT_TRUE(engine().suspended());
  sdks().mediation.CloseAd();
  Run(0.1);
  EXPECT_EQ(Events("show_interstitial").size(), 1u);
  EXPECT_EQ(Param(Events("screen_view")[0], "screen_name"), "IntersAds");
  // Within the 60 s gap the next request is refused; after it, it passes.
  Run(3.0);
  console().Clear();
  // Only about 3 s have passed since the ad closed, and level 5 meets the level rule, so the 60 s
  // gap is what refuses this one.
  EXPECT_FALSE(request(5));
  EXPECT_TRUE(console().Contains("Time gap invalid"));
}

TEST_F(ServicesTest, NoAdsStopsBannersAndInterstitialsButNotRewardedVideos) {
  platform::Sdks::ApplySettings(R"({"adFill": "rewarded,interstitial,banner"})");
  ExpectErrors();  // the first banner pays before analytics has started: its user property is refused
  Start();
  Run(3.0);
  ads->ShowBanner();
  Run(0.1);
  EXPECT_TRUE(ads->IsBannerShowing());
  // Takes effect at once: the banner and its view are gone without another frame.
  ads->EnableNoAds();
  EXPECT_FALSE(ads->IsBannerShowing());
  EXPECT_TRUE(sdks().mediation.views().empty());
  auto log = std::make_shared<VessaLogShowInterstitial>();
  log->placement = "restart";
  int continued = 0;
  EXPECT_FALSE(ads->ShowInterstitial(
      log, false, false, [&] { ++continued; }, 0));
  EXPECT_EQ(continued, 1);  // the caller's continuation still runs
  int rewarded = 0;
  ads->ShowVideoAds([&] { ++rewarded; }, std::make_shared<VessaLogVideoRewarded>());
  // Long enough for the countdown, so the close that follows earns the reward.
  Run(3.2);
  sdks().mediation.CloseAd();
  Run(0.1);
  EXPECT_EQ(rewarded, 1);
}

TEST_F(ServicesTest, ReturnFromBackgroundDisposesStaleAdsOrShowsTheOnFocusInterstitial) {
  platform::Sdks::ApplySettings(R"({"adFill": "rewarded,interstitial"})");
  Remote(R"({"seconds_to_dispose_ads": "300", "min_seconds_out_focus": "10"})");
  Start();
  Run(5.0);
  ASSERT_TRUE(Kernel::IsReady());
  // Away for 5 s: too short.
  AppEvents::focus.Raise(false);
  // Frames keep running while the focus is lost; they are what moves the time spent away.
  Run(5.0);
  console().Clear();
  AppEvents::focus.Raise(true);
  EXPECT_TRUE(console().Contains("_applicationOutTime too short"));
  // Away for 20 s: the on-focus interstitial.
  AppEvents::focus.Raise(false);
  // 20 s lies above the 10 s minimum and well below the 300 s at which ads are disposed of.
  Run(20.0);
  AppEvents::focus.Raise(true);
  Run(0.3);
  EXPECT_TRUE(engine().suspended());
  EXPECT_EQ(VessaAnalyticTracker::InterstitialLogName, "on_focus");
  sdks().mediation.CloseAd();
  Run(0.1);
  EXPECT_FALSE(engine().suspended());
}

TEST_F(ServicesTest, NotificationSwitchOffDoesNotRepeatItself) {
  Start(false);
  Run(1.5);
  firebase->DisableNotification();
  Run(2.0);
  // Each comparison yields true or false and adds 1 or 0. The 2 s run before it gives a repeated
  // request time to show up.
  auto gets = 0;
  for (auto& e : platform::Journal::ReadFile(sdks().messaging.journal().path())) gets += e["call"] == "getToken";
  EXPECT_EQ(gets, 1);
  EXPECT_TRUE(firebase->IsNotificationDisable());
}

TEST_F(ServicesTest, ACrossPromotionClickHandsItsStoreChoiceToTheAttributionPlatform) {
  // Works without Start, because SetUp has already opened the services and their journals. The
  // last argument must come out as "go", once true and once false.
  VessaTrackingHelper::CrossAppPromotionClick("com.example.other", "house", {{"from", "home"}}, true);
  VessaTrackingHelper::CrossAppPromotionClick("com.example.other", "house", {}, false);
  std::vector<platform::OrderedJson> clicks;
  for (auto& e : platform::Journal::ReadFile(sdks().attribution.journal().path()))
    if (e["call"] == "attributeAndOpenStore") clicks.push_back(e);
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_EQ(clicks[0]["appId"], "com.example.other");
  EXPECT_EQ(clicks[0]["campaign"], "house");
  EXPECT_EQ(clicks[0]["go"], true);
  EXPECT_EQ(clicks[1]["go"], false);
}

}  // namespace
}  // namespace oj::test
