// The first scene as the game ships it: the kernel files the ads and analytics services, the
// loading overlay sits on its own canvas, and a rewarded video is ready offline by the end of
// the first splash.
#include "ads/loading_transition.h"
#include "engine/content/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "kernel/remote_config_helper.h"
#include "tests/ads/services_fixture.h"

namespace oj::test {
namespace {

class StartSceneAdsTest : public ServicesTest {};

TEST_F(StartSceneAdsTest, KernelFilesTheServicesAndARewardedVideoIsReadyOfflineAfterTheSplash) {
  device->online = false;
  engine().system<Scenes>().LoadNow("Start");
  Run(3.0);
  ASSERT_TRUE(Kernel::IsReady());
  auto* ads = Kernel::Resolve<AdsManager>();
  ASSERT_NE(ads, nullptr);
  ASSERT_NE(Kernel::Resolve<FireBaseController>(), nullptr);
  ASSERT_NE(Kernel::Resolve<AppFlyerController>(), nullptr);
  ASSERT_EQ(ads->adsInstances().size(), 1u);
  auto* adapter = dynamic_cast<AdsInstanceMaxLovin*>(ads->adsInstances().front());
  ASSERT_NE(adapter, nullptr);
  for (const std::string& id :
       {adapter->BannerId(), adapter->MRECBannerId(), adapter->InterstitialId(), adapter->VideoId(), adapter->OpenId()})
    EXPECT_EQ(id.rfind("oddjobs-", 0), 0u) << id << ": a default changed a unit id";
  EXPECT_TRUE(ads->IsVideoAdsReady());
  EXPECT_FALSE(ads->IsInterstitialAdsReady());  // only rewarded videos fill without services.json

  EXPECT_EQ(RemoteConfigHelper::GetValueInt(RemoteConfigKey::start_level_show_interstitial, 0), 4);
  EXPECT_EQ(RemoteConfigHelper::GetValueInt(RemoteConfigKey::interstitial_time_gap, 0), 60);
  for (RemoteConfigKey key :
       {RemoteConfigKey::load_mrec_ads, RemoteConfigKey::show_app_open_ads, RemoteConfigKey::turn_off_focus_ads})
    EXPECT_TRUE(RemoteConfigHelper::GetValueBoolean(key, false));
}

TEST_F(StartSceneAdsTest, TheLoadingOverlayDrivesItsOwnCanvasAndBlocksTouchesWhileShown) {
  engine().system<Scenes>().LoadNow("Start");
  Frame();
  auto* overlay = LoadingTransition::Instance;
  ASSERT_NE(overlay, nullptr);
  GameObject& o = overlay->gameObject();
  auto* canvas = o.GetComponent<Canvas>();
  auto* group = o.GetComponent<CanvasGroup>();
  ASSERT_TRUE(canvas && group);
  EXPECT_TRUE(canvas->isRootCanvas());
  EXPECT_EQ(canvas->sortOrder, LoadingTransition::kSortingOrder);
  EXPECT_FALSE(o.activeSelf());

  overlay->Run(overlay->LoadingIn(0, false));
  Frame();
  EXPECT_TRUE(o.activeSelf());
  EXPECT_TRUE(group->blocksRaycasts);
  Run(LoadingTransition::kFadeSeconds + 0.05);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  overlay->Run(overlay->LoadingOut(nullptr));
  Run(0.1);
  EXPECT_FALSE(group->blocksRaycasts);
  EXPECT_FALSE(o.activeSelf());  // no fade-out by default: hidden at once
}

}  // namespace
}  // namespace oj::test
