#pragma once
// The publisher layer's ads service. It chooses which ad sources on its object are active, sets
// them up once, keeps the list of sources that have reported ready, and answers the shell, the
// game's ads policy and the developer tools: readiness, the no-ads switch, banners, medium
// rectangles, app-open ads, interstitials under their rules, rewarded videos, and the return
// from the background. It never talks to an SDK itself.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "ads/ads_instance.h"
#include "analytics/ads_leave_grace.h"
#include "analytics/vessa_logs.h"
#include "kernel/base_service.h"
#include "kernel/player_prefs.h"
#include "kernel/remote_prefs.h"
#include "kernel/service_links.h"

namespace oj {

class LoadingTransition;

class AdsManager : public BaseService, public AdsLink {
 public:
  DESCRIBE(AdsManager, BaseService, Optional(waitConsentForm, inFocusIntersLevelCondition, countDownFirstTime),
           Calls(StartEnableBanner, ShowBanner, HideBanner, ShowMrecBanner, HideMrecBanner, ShowAppOpenAds, EnableNoAds,
                 DisableNoAds))

  // ---- Process-wide state ----
  static inline bool showBannerOnLoad = true;
  static int& AppLeaving() { return AdsLeaveGrace::AppLeaving; }
  static inline bool VideoOpened = false;
  static inline bool OpenAdsOrInterstitialOpened = false;
  static inline bool BannerOpened = false;
  static inline float BannerHeight = 0;
  static inline double _lastTimeShowInters = -999;
  static inline double _lastTimeShowInGameInter = -999;
  static inline double _lastTimeShowOnFocusInter = -999;
  static inline double _lastTimeShowRewardAds = -999;
  static inline bool NotShowBanner = false;
  static inline std::function<void(bool)> OnInterstitialAdsNotShow;
  static inline bool countingDown = false;
  // Clears the process-wide state (tests and a new run).
  static void ResetForNewRun();

  // ---- Start-up and readiness ----
  bool Initialized() const override;
  void SetInitialized(bool on) override { _initilized = on; }
  void Register() override;
  bool CalculateWaitConsent() const;
  bool ValidTimePlayShowAds = false;
  bool TrueInitialized = false;
  bool ConsentReady = false;
  void ForceConsenReady() { ConsentReady = true; }
  void CheckInitialized(int index);
  template <class T>
  T* Resolve() {
    auto it = _screenContainer.find(typeid(T));
    if (it == _screenContainer.end()) throw std::out_of_range("no ad source of that type");
    return static_cast<T*>(it->second);
  }
  void AddOnVideoLoaded(std::function<void(bool)> setActiveAds) {
    onVideoLoaded.Action().Connect(std::move(setActiveAds));
  }
  const std::vector<AdsInstance*>& adsInstances() const { return _adsInstances; }
  const std::vector<AdsInstance*>& readyAdsInstances() const { return _readyAdsInstances; }

  // ---- Tests over the ready sources ----
  bool IsVideoAdsReady();
  bool IsInterstitialAdsReady() { return GetInterstitialAds() != nullptr; }
  bool IsAppOpenAdsReady();
  bool IsBannerShowing();
  bool IsVideoShowing();
  bool IsIntersShowing();
  static bool IsAdsOpened() { return VideoOpened || OpenAdsOrInterstitialOpened || BannerOpened; }

  // ---- No ads ----
  static bool NoAds();
  static void SetNoAds(int value);
  virtual bool IsNoAds() { return NoAds(); }
  virtual void EnableNoAds();
  void DisableNoAds();
  void CheckNoAds();
  void ClearAds();
  std::function<void(bool)> OnNoAdsUpdate;

  // ---- Banner, MREC, native, app-open ----
  void StartEnableBanner() override;
  void CheckShowBanner();
  void RequestBannerForce();
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  void SwitchBanner(bool toNative);
  void OnBannerShowHandler(bool show) { (void)show; }
  void ShowMrecBanner();
  void HideMrecBanner();
  void ShowNativeBanner();
  void HideNativeBanner();
  void HideNative() { HideNativeBanner(); }
  void ShowAppOpenAds();

  // ---- Developer tools ----
  void EnableTestAdsThenClearAds();
  void ShowAdsIds();
  void ShowDebugInspector();
  void LoadGdpr();
  void test();

  // ---- Other ----
  static void FakeLastTimeShowBanner();
  static int PlayTimesOrLevel();
  static void SetPlayTimesOrLevel(int v);
  void AskAtt() { CheckShowLogAtt("CALL", "call"); }
  void CheckShowLogAtt(const std::string& action, const std::string& status);
  Routine WaitCheckAtt() { co_return; }
  // Each clears its flag 3 s of game time later.
  Routine WaitForVideoOpenedFalse() { return WaitForFlagFalse(&VideoOpened); }
  Routine WaitForInterstitialOpenedFalse() { return WaitForFlagFalse(&OpenAdsOrInterstitialOpened); }
  Routine WaitForBannerOpenedFalse() { return WaitForFlagFalse(&BannerOpened); }
  void ResetTimeShowOnFocusInter();

  // ---- Interstitials ----
  virtual bool CustomValid() { return true; }
  bool ShowInterstitial(std::shared_ptr<VessaLogShowInterstitial> log, bool isOnFocus, bool conditionLevel,
                        std::function<void()> actionAfterAds, int loadingIndex);
  bool ShowInterstitial(const std::string& placementName, bool isOnFocus, int level,
                        const std::vector<LogParameter>& logs);
  AdsInstance* IsInterstitialAdsValid(int level, bool conditionLevel, bool isOnFocus);
  bool CheckConditionTimeGap(int level, bool isOnFocus);
  AdsInstance* GetInterstitialAds();
  void CheckLoadLoadingTransition();
  void StartCallbackInter();
  float timeOutInter = 5;  // seconds of game time before the continuation runs without a close

  // ---- Rewarded videos ----
  void ShowVideoAds(std::function<void()> rewardedAction, std::shared_ptr<VessaLogVideoRewarded> log);
  void ShowVideoAds(std::function<void()> rewardedAction, const std::string& placementName,
                    const std::vector<LogParameter>& logs);
  virtual void SetRewardedLogName(const std::shared_ptr<VessaLogVideoRewarded>& log);
  void OnVideoFinishHandler();
  void OnVideoLoadedChangedHandler(bool ready);
  bool isVideoReady = false;

  // ---- Return from the background ----
  virtual bool OnApplicationFocusValid() { return true; }
  virtual void OnApplicationFocus(bool hasFocus);
  void OnApplicationPause(bool paused);
  void ShowIntersOnFocus();

  // ---- Scene values ----
  bool waitConsentForm = false;
  bool inFocusIntersLevelCondition = true;
  int countDownFirstTime = 0;  // seconds of game time before the first interstitial, on a fresh install

  // The callbacks handed to the sources.
  BaseAction<> onReady;
  BaseAction<> onVideoRewarded;
  BooleanAction onVideoLoaded;
  BaseAction<> onPaidAdEvent;
  IntAction _onAnAdsInstanceInitialized;
  BooleanAction onBannerShow;
  BooleanAction onInterstitialShow;
  PlayerPrefInt showInterCount{"VESSA_INTER_COUNT"};
  float TimeStartVideo = 0, TimeStartInters = 0;  // real seconds since start of the last requests

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::vector<AdsInstance*> ActiveAds();
  Routine Wait(float seconds);
  Routine IeCountDown();
  Routine WaitForShopClosed();
  Routine WaitForFlagFalse(bool* flag);
  Routine IeShowInterInTransition(std::shared_ptr<VessaLogShowInterstitial> log, AdsInstance* source,
                                  std::function<void()> nextGame, bool isOnFocus, int loadingIndex);
  void ShowInters(const std::shared_ptr<VessaLogShowInterstitial>& log, bool isOnFocus, AdsInstance* source);
  Routine WaitCallback();
  Routine DelayedCall(float delay, std::function<void()> action);
  double GameNow() const { return engine().time().time; }
  double RealNow() const { return engine().time().realTime; }

  bool _initilized = false;
  std::function<void()> _rewardedAction;
  std::shared_ptr<VessaLogVideoRewarded> _videoLog;
  std::vector<AdsInstance*> _adsInstances;
  std::map<std::type_index, AdsInstance*> _screenContainer;
  std::vector<AdsInstance*> _readyAdsInstances;
  std::optional<PlayerPrefRemoteString> mediation_platform;
  double _lastTimeFailed = 0;
  std::optional<RoutineId> waitCallbackInter;
  std::function<void()> callbackInter;
  double _applicationOutTime = 0;
  double _lastOutFocusTime = 0;  // wall-clock seconds
  double startTime_ = 0;         // game seconds at the service's start
};

}  // namespace oj
