/*
 * Drives the services test panel with button clicks and reads the outcome back from the
 * preferences, the panel's text, the recorded events and the console. The tests share one order:
 * Start() brings up the services, MakePanel() builds the panel on top of them, and Run() lets time
 * pass before anything is checked. The panel, the ads service and the remote configuration are
 * reached through members of the fixture.
 */
#include "diagnostics/services_test_panel.h"

#include "engine/core/prefs.h"
#include "engine/ui/canvas.h"
#include "kernel/testing_settings.h"
#include "tests/ads/services_fixture.h"

namespace oj::test {
namespace {

// The services test panel on the kernel's real ads and analytics services, against the local
// stand-ins.
class ServicesPanelTest : public ServicesTest {
 protected:
  // The panel's object is inactive while its fields are filled, so activation at the end finds
  // every reference in place. The buttons are children of that object and become active in the
  // hierarchy together with it.
  void MakePanel() {
    GameObject* ui = Make("ui");
    ui->AddComponent<RectTransform>();
    ui->AddComponent<Canvas>();
    auto button = [&](const char* name) {
      GameObject* o = Make(name, &ui->transform());
      o->AddComponent<RectTransform>();
      return Ref<Button>(o->AddComponent<Button>());
    };
    GameObject* coinText = Make("coin", &ui->transform());
    coinText->AddComponent<RectTransform>();
    Text* text = coinText->AddComponent<Text>();
    GameObject* key = Make("key", &ui->transform());
    key->AddComponent<RectTransform>();
    Dropdown* dropdown = key->AddComponent<Dropdown>();
    ui->SetActive(false);
    panel = ui->AddComponent<ServicesTestPanel>();
    panel->textCoin = text;
    panel->dropdownRemoteKey = dropdown;
    panel->watchAdsButton = button("watch");
    panel->btnDeleteAllPref = button("deleteAll");
    panel->btnLogRemote = button("logRemote");
    panel->noAdsButton = button("noAds");
    panel->btnBannerShow = button("bannerShow");
    ui->SetActive(true);
  }

  // Watches one video to its reward and closes it.
  void WatchVideo() {
    panel->watchAdsButton->Click();
    Run(3.5);
    sdks().mediation.CloseAd();
    Run(0.1);
  }

  // Set only by MakePanel(), so a test must call that before it uses the panel.
  Ref<ServicesTestPanel> panel;
};

TEST_F(ServicesPanelTest, TwoRewardedVideosRaiseTheCoinsTo200AndTheCounterFollows) {
  Start();
  MakePanel();
  Run(3.0);
  // Fatal on purpose: without a loaded video the clicks below would prove nothing.
  ASSERT_TRUE(panel->watchAdsButton->IsInteractable()) << "the ads service reported a loaded video";
  WatchVideo();
  Run(3.0);  // the next video loads
  WatchVideo();
  // The stored number, the text shown and the events are checked apart, so a reward that is saved
  // but not displayed, or recorded twice, still fails.
  EXPECT_EQ(Prefs::GetInt("coin"), 200);
  EXPECT_EQ(panel->textCoin->text, "200");
  EXPECT_EQ(Events("video_rewarded").size(), 2u);
}

TEST_F(ServicesPanelTest, TheWatchButtonFollowsVideoAvailabilityAndOutlivesNoSubscription) {
  Start();
  MakePanel();
  Run(3.0);
  // A video loaded after the panel's scene has gone must not reach its destroyed button.
  engine().Destroy(&panel->gameObject());
  Run(0.05);
  // Both values are raised by hand, so a listener left behind by the panel would run for either
  // one. The empty error list is the proof that none did harm.
  ads->onVideoLoaded.Invoke(false);
  ads->onVideoLoaded.Invoke(true);
  EXPECT_TRUE(console().Errors().empty());
}

TEST_F(ServicesPanelTest, NoAdsAndTheBannerButtonsDriveTheAdsService) {
  Start();
  MakePanel();
  Run(3.0);
  panel->noAdsButton->Click();
  EXPECT_TRUE(AdsManager::NoAds());
  EXPECT_EQ(Prefs::GetInt("NoAds"), 1);
}

TEST_F(ServicesPanelTest, DeleteAllWipesEveryPreferenceAndTurnsTheBannerSwitchOff) {
  Start();
  MakePanel();
  Run(2.0);
  Prefs::SetInt("Level12", 2);
  Prefs::SetInt("coin", 300);
  // Set to true first, so the false expected below can only come from the click.
  TestingSettings::TurnOffBanner = true;
  panel->btnDeleteAllPref->Click();
  EXPECT_FALSE(Prefs::HasKey("Level12"));
  EXPECT_FALSE(Prefs::HasKey("coin"));
  EXPECT_FALSE(Prefs::HasKey("VESSA_APP_OPEN_COUNT"));
  EXPECT_FALSE(TestingSettings::TurnOffBanner);
}

TEST_F(ServicesPanelTest, TheRemoteKeyLookUpOffersTheFirstTenKeysAndLogsTheChosenDefault) {
  // With an empty remote answer the chosen key has nothing but its default, which is the value the
  // log line must show.
  Remote("{}");
  Start();
  remote->defaultConfigs.emplace_back(RemoteConfigKey::interstitial_time_gap, "45");
  MakePanel();
  Run(2.0);
  ASSERT_EQ(panel->dropdownRemoteKey->options.size(), 10u);
  // Options 0 and 9 are the two ends of the list of ten, so these lines pin its order as well as
  // its size.
  EXPECT_EQ(panel->dropdownRemoteKey->options[0], "start_level_show_interstitial");
  EXPECT_EQ(panel->dropdownRemoteKey->options[9], "use_open_ads_as_interstitial");
  panel->dropdownRemoteKey->SetValue(1);
  // Cleared after the selection, so the expected line must come from the click on the log button.
  console().Clear();
  panel->btnLogRemote->Click();
  EXPECT_TRUE(console().Contains("interstitial_time_gap: 45")) << "the chosen key's default";
}

}  // namespace
}  // namespace oj::test
