#pragma once
// Two ad sources that stand in for real networks: a dummy that reports ready at once and grants
// every rewarded video immediately without showing anything, and an empty stub for a second
// network that is chosen when remote configuration names it.
#include <string>
#include <vector>

#include "ads/ads_instance.h"

namespace oj {

// What both stand-ins share: no format but the rewarded video ever fills or shows. Scenes see
// each stand-in as an AdsInstance; this layer adds no type of its own.
class AdsInstanceWithoutFormats : public AdsInstance {
 public:
  bool IsInterstitialReady() override { return false; }
  bool BannerIsShowing() override { return false; }
  bool IntersIsShowing() override { return false; }
  bool VideoIsShowing() override { return false; }
  bool IsNativeReady() override { return false; }
  bool IsMrecBannerReady() override { return false; }
  bool IsAppOpenAdsReady() override { return false; }
  bool ShowAppOpenAds() override { return false; }
  void ShowInterstitial(bool) override {}
  void CheckShowBanner() override {}
  void DestroyBanner() override {}
  void HideBanner() override {}
  void ShowBanner() override {}
  void HideNativeBanner() override {}
  void ShowNativeBanner() override {}
  void ShowMrecBanner() override {}
  void HideMrecBanner() override {}
  void ShowDebugger() override {}
};

class AdsInstanceAdmob : public AdsInstanceWithoutFormats {
 public:
  DESCRIBE(AdsInstanceAdmob, AdsInstanceWithoutFormats,
           Optional(loadGDPR, androidAppId, iosAppId, testDeviceIds, bannerId, interstitialId, videoId, openId,
                    bannerId_ios, interstitialId_ios, videoId_ios, openId_ios))

  void SetupAction(int index, IntAction* onInitialized, BooleanAction* onVideoAdsLoaded,
                   BaseAction<>* onVideoAdsRewarded, BooleanAction* bannerShowed, bool bannerShow,
                   BaseAction<>* onPaidAd) override;
  void ShowVideoAds() override;
  void LoadVideoAds() override { VideoLoaded->Invoke(true); }
  void RequestNewAds() override { VideoLoaded->Invoke(true); }
  bool IsVideoAdsReady() override { return true; }
  bool IsInitialized() override { return true; }
  bool IsRemoteActive() override { return false; }
  void ResetGDPR() {}
  const std::string& AndroidAppId() const { return androidAppId; }
  const std::string& IosAppId() const { return iosAppId; }

  // None of these drives the dummy.
  bool loadGDPR = false;
  std::string androidAppId, iosAppId;
  std::vector<std::string> testDeviceIds;  // a setting; empty by default
  std::string bannerId, interstitialId, videoId, openId;
  std::string bannerId_ios, interstitialId_ios, videoId_ios, openId_ios;
};

class AdsInstanceIronSource : public AdsInstanceWithoutFormats {
 public:
  DESCRIBE(AdsInstanceIronSource, AdsInstanceWithoutFormats)

  void SetupAction(int index, IntAction* onInitialized, BooleanAction* onVideoAdsLoaded,
                   BaseAction<>* onVideoAdsRewarded, BooleanAction* bannerShowed, bool bannerShow,
                   BaseAction<>* onPaidAd) override;
  bool IsRemoteActive() override;
  void ShowVideoAds() override {}
  void LoadVideoAds() override {}
  void RequestNewAds() override {}
  bool IsVideoAdsReady() override { return false; }
  bool IsInitialized() override { return true; }

  // The network's app key is a setting (services.json "ironSourceAppKey").
  std::string sdkKey;
};

}  // namespace oj
