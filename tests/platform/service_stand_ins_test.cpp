#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/sdks.h"

namespace oj::platform {
namespace {

// The process id keeps parallel test processes apart, and remove_all drops leftovers from an
// earlier run. Asking twice for the same name in one process empties the first folder.
std::string TempFolder(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("oj_" + name + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

TEST(StandInJournal, KeepsOrderAndTypesAndRotatesAtTheLimit) {
  std::string folder = TempFolder("journal");
  Journal j("analytics");
  ASSERT_TRUE(j.Open(folder));
  j.Write("logEvent",
          {{"name", "level_start"},
           {"params", OrderedJson::array({OrderedJson::array({"level", "4"}), OrderedJson::array({"count", 2})})}});
  auto lines = Journal::ReadFile(j.path());
  // Stops here on a wrong count, since the next lines index into the vector.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["params"][0][1], "4");
  EXPECT_TRUE(lines[0]["params"][1][1].is_number_integer());

  std::string filler(1000, 'x');
  // 1200 entries of over 1000 characters write more than 1.2 million bytes, enough to push the
  // journal past its limit.
  for (int i = 0; i < 1200; ++i) j.Write("pad", {{"text", filler}});
  EXPECT_TRUE(std::filesystem::exists(j.path() + ".1"));
  EXPECT_LE(std::filesystem::file_size(j.path()), Journal::kRotateBytes);
  EXPECT_LE(std::filesystem::file_size(j.path() + ".1"), Journal::kRotateBytes);
  auto all = Journal::ReadFile(j.path());
  ASSERT_FALSE(all.empty());
  // One logEvent plus 1200 pads makes 1201, so numbering starts at 1 and carries on across the
  // rotation.
  EXPECT_EQ(all.back()["seq"], 1201);  // the newest entry is last, none reordered
  for (size_t i = 1; i < all.size(); ++i) EXPECT_EQ(all[i]["seq"].get<int>(), all[i - 1]["seq"].get<int>() + 1);
}

// One notice set serves three formats, so the strings in seen tell the kind and order of notices
// but not the format or unit id.
struct MediationTest : testing::Test {
  LocalMediation m;
  std::vector<std::string> seen;
  void SetUp() override {
    FormatNotices n;
    auto note = [this](const char* what) {
      return [this, what](const std::string&, const AdInfo&) { seen.push_back(what); };
    };
    n.loaded = note("loaded");
    n.displayed = note("displayed");
    n.hidden = note("hidden");
    n.revenuePaid = note("paid");
    n.clicked = note("clicked");
    n.loadFailed = [this](const std::string&, const AdError& e) { seen.push_back("loadFailed:" + e.message); };
    n.displayFailed = [this](const std::string&, const AdError&, const AdInfo&) { seen.push_back("displayFailed"); };
    n.receivedReward = [this](const std::string&, const AdReward&, const AdInfo&) { seen.push_back("reward"); };
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner}) m.Subscribe(f, n);
    m.Initialize();
    EXPECT_FALSE(m.IsInitialized());  // never inside the call
    m.Poll(1.0 / 60);
    EXPECT_TRUE(m.IsInitialized());
  }
  // Steps at 60 frames a second, rounding up: Run(0.02) polls twice, at t = 0 and t = 0.0167.
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) m.Poll(1.0 / 60);
  }
};

TEST_F(MediationTest, RewardedShowGivesItsNoticesInOrderAndOnlyAfterTheCountdown) {
  m.Load(AdFormat::Rewarded, "rw");
  EXPECT_FALSE(m.IsReady(AdFormat::Rewarded, "rw"));
  Run(0.3);
  EXPECT_TRUE(m.IsReady(AdFormat::Rewarded, "rw"));
  EXPECT_FALSE(m.IsReady(AdFormat::Rewarded, "other"));  // readiness is per unit id
  m.Show(AdFormat::Rewarded, "rw");
  // Show has delivered nothing yet; "displayed" waits for the following polls.
  EXPECT_TRUE(seen == std::vector<std::string>{"loaded"});
  Run(1.0);
  ASSERT_NE(m.CurrentAd(), nullptr);
  EXPECT_EQ(m.CurrentAd()->SecondsLeft(), 2);
  m.ClickAd();
  Run(2.5);
  // About 3.5 seconds have run since Show, past the countdown that had 2 seconds left after the
  // first one, so this close earns the reward.
  m.CloseAd();
  EXPECT_EQ(seen.back(), "clicked");
  Run(0.02);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "displayed", "paid", "clicked", "reward", "hidden"}));
  EXPECT_FALSE(m.IsReady(AdFormat::Rewarded, "rw"));
}

TEST_F(MediationTest, EarlyCloseGivesNoRewardAndDisplayFailureEndsTheShow) {
  m.Load(AdFormat::Rewarded, "rw");
  Run(0.3);
  m.Show(AdFormat::Rewarded, "rw");
  Run(1.0);
  // Closed after one second, with the countdown still running: "hidden" must come without
  // "reward".
  m.CloseAd();
  Run(0.1);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "reward"), 0);
  EXPECT_EQ(seen.back(), "hidden");

  seen.clear();
  m.Load(AdFormat::Rewarded, "rw");
  Run(0.3);
  // Makes the next show fail, after a load that still succeeds.
  m.FailCalls("show", 1);
  m.Show(AdFormat::Rewarded, "rw");
  Run(0.1);
  EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "displayFailed"}));
  EXPECT_EQ(m.CurrentAd(), nullptr);
}

TEST_F(MediationTest, UnfilledFormatsReportNoFillAndUnknownViewsAreIgnored) {
  m.Load(AdFormat::Interstitial, "in");
  m.CreateBanner("bn", AdViewPosition::BottomCenter);
  Run(0.3);
  EXPECT_EQ(seen, (std::vector<std::string>{"loadFailed:No fill", "loadFailed:No fill"}));
  m.ShowBanner("nobody");
  m.HideMrec("nobody");
  m.DestroyBanner("nobody");
  // The unfilled banner keeps its view, and the calls for "nobody" add none.
  EXPECT_EQ(m.views().size(), 1u);

  seen.clear();
  m.SetFill({AdFormat::Banner, AdFormat::Interstitial});
  m.CreateBanner("bn", AdViewPosition::BottomCenter);
  Run(0.3);
  m.ShowBanner("bn");
  Run(0.05);
  // A banner reports its revenue without a "displayed" notice.
  EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "paid"}));
}

TEST(StandInSdks, KeysAndTokensStayOutOfTheJournals) {
  Sdks::Reset();
  auto& local = Sdks::Local();
  Sdks::Mediation().SetSdkKey("secret-mediation-key");
  Sdks::Attribution().Init("secret-dev-key", "app.id", nullptr);
  std::string token;
  Sdks::Messaging().SetTokenReceived([&](const std::string& t) { token = t; });
  Sdks::Messaging().GetToken({});
  Sdks::Poll(0.02);
  EXPECT_FALSE(token.empty());
  for (Journal* j : {&local.mediation.journal(), &local.attribution.journal(), &local.messaging.journal()})
    for (auto& e : j->entries()) {
      // Dumping the whole entry finds a leaked key at whatever depth it is nested.
      std::string text = e.dump();
      EXPECT_EQ(text.find("secret"), std::string::npos) << text;
      EXPECT_EQ(text.find(token), std::string::npos) << text;
    }
}

TEST(StandInSdks, SettingsChooseWhichFormatsFill) {
  Sdks::Reset();
  EXPECT_EQ(Sdks::Local().mediation.fill(), std::set<AdFormat>{AdFormat::Rewarded});
  ASSERT_TRUE(Sdks::ApplySettings(R"({"adFill": "banner, interstitial", "mediationSdkKey": "k"})"));
  // The list replaces the default instead of adding to it: Rewarded is gone, and the space after
  // the comma does no harm.
  EXPECT_EQ(Sdks::Local().mediation.fill(), (std::set<AdFormat>{AdFormat::Banner, AdFormat::Interstitial}));
  EXPECT_EQ(Sdks::Setting("mediationSdkKey"), "k");
  EXPECT_FALSE(Sdks::ApplySettings("[1, 2"));
  Sdks::Reset();
}

}  // namespace
}  // namespace oj::platform
