#pragma once
// The ad source that drives the mediation SDK: banners, medium rectangles, interstitials,
// rewarded videos and app-open ads (the native format is declared and does nothing). Unit ids
// are chosen afresh at every use from test mode, remote values and by-level tables.
#include <optional>
#include <string>

#include "ads/ads_instance.h"
#include "analytics/analytic_enums.h"
#include "kernel/remote_prefs.h"
#include "platform/device/device_info.h"
#include "platform/services/mediation_sdk.h"

namespace oj {

class AdsInstanceMaxLovin : public AdsInstance {
 public:
  DESCRIBE(AdsInstanceMaxLovin, AdsInstance,
           Optional(bannerId, interstitialId, videoId, openId, mrecBannerId, nativeBannerId, bannerId_ios,
                    interstitialId_ios, videoId_ios, openId_ios, mrecBannerId_ios, nativeBannerId_ios, setBannerBgr,
                    waitMaxPolicy, showDebugger, test, mrecPosX, mrecPosY))

  static constexpr const char* kSampleBanner = "ca-app-pub-3940256099942544/6300978111";
  static constexpr const char* kSampleInterstitial = "ca-app-pub-3940256099942544/1033173712";
  static constexpr const char* kSampleRewarded = "ca-app-pub-3940256099942544/5224354917";
  static constexpr const char* kSampleAppOpen = "ca-app-pub-3940256099942544/3419835294";

  // ---- The source interface ----
  void SetupAction(int index, IntAction* onInitialized, BooleanAction* onVideoAdsLoaded,
                   BaseAction<>* onVideoAdsRewarded, BooleanAction* bannerShowed, bool bannerShow,
                   BaseAction<>* onPaidAd) override;
  bool IsRemoteActive() override;
  bool IsInitialized() override { return _initialized; }
  void OnTrackingYes(bool value) override;
  void ShowDebugger() override {}
  void ShowId() override;
  void CheckShowBanner() override;
  void ShowBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;
  bool BannerIsShowing() override { return _bannerState == AdsState::Showing; }
  void ShowMrecBanner() override;
  void HideMrecBanner() override;
  bool IsMrecBannerReady() override {
    return _mrecBannerState == AdsState::Loaded || _mrecBannerState == AdsState::Hidden;
  }
  void ShowNativeBanner() override {}
  void HideNativeBanner() override {}
  bool IsNativeReady() override { return false; }
  void RequestNewAds() override;
  bool IsInterstitialReady() override;
  void ShowInterstitial(bool isOnFocus) override;
  bool IntersIsShowing() override { return _intersState == AdsState::Showing; }
  bool IsVideoAdsReady() override;
  void ShowVideoAds() override;
  void LoadVideoAds() override {}
  bool VideoIsShowing() override { return _videoState == AdsState::Showing; }
  bool IsAppOpenAdsReady() override;
  bool ShowAppOpenAds() override;

  // ---- Unit ids ----
  virtual std::string BannerId();
  virtual std::string InterstitialId();
  virtual std::string VideoId();
  virtual std::string OpenId();
  virtual std::string MRECBannerId();
  virtual std::string NativeBannerId();

  // ---- Requests ----
  void RequestBanner(bool reg);
  void RequestMrecBanner(bool reg);
  void DestroyMrecBanner();
  void RequestInterstitial(bool reg);
  void RequestRewardedAd(bool reg);
  void RequestOpenAds(bool reg);
  void HandleInitCompleteAction();
  // The app came back to the foreground.
  void OnApplicationFocus(bool hasFocus);

  // The back-off delay in seconds after a failure count of n.
  static float RetryDelay(int n, int maxExponent);

  AdsState bannerState() const { return _bannerState; }
  AdsState mrecState() const { return _mrecBannerState; }
  AdsState intersState() const { return _intersState; }
  AdsState videoState() const { return _videoState; }
  AdsState appOpenState() const { return _appOpenAdsState; }
  int retryIntersAttempt = 0;

  // ---- Scene values ----
  // The SDK key and the developer's test devices are settings (services.json
  // "mediationSdkKey", "mediationTestDeviceIds"), never scene values: the key is a secret.
  std::string bannerId, interstitialId, videoId, openId, mrecBannerId, nativeBannerId;
  std::string bannerId_ios, interstitialId_ios, videoId_ios, openId_ios, mrecBannerId_ios, nativeBannerId_ios;
  bool setBannerBgr = false;
  bool waitMaxPolicy = false;
  bool showDebugger = false;
  bool test = false;
  platform::AdViewPosition mrecPos = platform::AdViewPosition::BottomCenter;
  float mrecPosX = 0, mrecPosY = 0;
  // The screen the MREC is placed on; the app sets it from the window (pixels).
  static inline platform::ScreenInfo screen{1080, 1920, {0, 0, 1080, 1920}, 60};

 protected:
  void Awake() override;

 private:
  void SetupMAXMediation();
  std::string UnitId(const std::string& sample, std::optional<PlayerPrefRemoteString>& pref, RemoteConfigKey remoteKey,
                     RemoteConfigKey pamKey, RemoteConfigKey byLevelKey, const std::string& sceneId);
  // Notices of a format, subscribed once: on the format's first request that reaches the SDK.
  void SubscribeOnce(platform::AdFormat format);
  void SubscribeBanner();
  void SubscribeMrec();
  void SubscribeInterstitial();
  void SubscribeRewarded();
  void SubscribeAppOpen();
  void Revenue(AdTypeLog type, const std::string& adapter, const platform::AdInfo& info, const std::string& placement);
  void PostAdsState(const std::string& type, const std::string& state);
  // A full-screen ad holds the game at the host while it is up.
  void SuspendHost(bool on);
  Routine Later(float seconds, std::function<void()> fn);
  RoutineId Delayed(float seconds, std::function<void()> fn) { return Run(Later(seconds, std::move(fn))); }
  Routine WaitTrackingGDPR();
  Routine waitToRewardFalse();

  bool _initialized = false;
  std::string lastBannerId;
  std::optional<PlayerPrefRemoteString> playerPrefBannerId, playerPrefInterstitialId, playerPrefRewardedId,
      playerPrefOpenId, playerPrefMrecBannerId, playerPrefNativeBannerId;
  std::string bannerAdapter, mrecAdapter, interstitialAdapter, rewardedAdapter, openAppAdapter;
  AdsState _bannerState = AdsState::NotStart, _mrecBannerState = AdsState::NotStart, _intersState = AdsState::NotStart,
           _videoState = AdsState::NotStart, _appOpenAdsState = AdsState::NotStart,
           _nativeBannerState = AdsState::NotStart;
  int _retryBannerAttempt = 0, _retryRewardAttempt = 0, retryOpenAppAdsAttempt = 0;
  RoutineId _requestBanner = 0, _requestInterstitial = 0, _requestReward = 0, _requestMrec = 0, _requestOpenAppAds = 0;
  double _lastTimeFocus = 0;  // real seconds
  bool subscribed_[5] = {false, false, false, false, false};
};

}  // namespace oj
