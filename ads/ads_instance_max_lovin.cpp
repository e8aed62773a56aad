/*
 * Drives banner, MREC, interstitial, rewarded and app-open ads through the mediation SDK.
 * SetupAction starts the SDK, and its initialized handler makes or schedules the first requests. A
 * request subscribes its format's notices once, and those notices then move the format's state,
 * schedule reloads and report revenue. Full-screen readiness is asked of the SDK, while banner and
 * MREC decisions rest on the state fields kept here. Full-screen notices suspend the host on
 * display and resume it when the ad ends.
 */
#include "ads/ads_instance_max_lovin.h"

#include <algorithm>
#include <cmath>

#include "ads/ads_manager.h"
#include "analytics/fire_base_controller.h"
#include "analytics/vessa_analytic_tracker.h"
#include "analytics/vessa_logs.h"
#include "engine/core/log.h"
#include "kernel/app_events.h"
#include "kernel/kernel.h"
#include "kernel/remote_config_controller.h"
#include "kernel/remote_config_helper.h"
#include "kernel/service_settings.h"
#include "kernel/testing_settings.h"
#include "kernel/ui_debug_log.h"
#include "platform/device/device_info.h"
#include "platform/services/sdks.h"

namespace oj {
namespace {

using platform::AdFormat;
constexpr double kLongAbsence = 1800;  // real seconds after which every format is requested again
constexpr float kFlagClear = 3;        // seconds of game time before VideoOpened clears
// Caps on the power of two in RetryDelay: 7 stops the wait at 128 s, 8 at 256 s.
constexpr int kBannerMaxExp = 7, kInterMaxExp = 8, kRewardMaxExp = 7, kOpenMaxExp = 8;
constexpr float kMrecWidth = 300, kMrecHeight = 250;  // density-independent pixels
constexpr float kDesignHeight = 1920;                 // pixels the MREC offset is written for

platform::MediationSdk& Sdk() { return platform::Sdks::Mediation(); }

void Say(const std::string& text, LogType type = LogType::Service) { UIDebugLog::Log(text, false, type); }

// Drops spaces even inside an entry and skips empty entries, so "a b,,c" yields "ab" and "c".
std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : text) {
    if (c == ',') {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
    } else if (c != ' ') {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

// The closed show's duration record, from the tracker that timed it.
void PostAdDuration(AdDurationTracker& tracker, const platform::AdInfo& info) {
  // Closes the tracker's current show, so this belongs in the hidden notice of a format whose show
  // method set the show mark.
  auto m = tracker.OnAdDismissedFullScreenContent();
  std::make_shared<VessaLogAdDuration>("applovinmax", info.adFormat, info.networkName, std::to_string(info.revenue),
                                       m.AdDuration, m.AdClickCount, m.AdClickTime, m.AdBounceBackTime)
      ->Post(false, 0);
}

std::string FirebaseInstanceId() {
  auto* f = Kernel::Resolve<FireBaseController>();
  // The controller is optional: without one, revenue is logged with an empty instance id.
  return f ? f->FirebaseInstanceId() : std::string();
}

}  // namespace

// Waits 2^n seconds with n held between 3 and maxExponent, so no retry comes sooner than 8 s. With
// a cap of 7, attempt 2 waits 8 s, attempt 5 waits 32 s and attempt 9 waits 128 s. The cap must be
// at least 3, as clamp needs ordered bounds.
float AdsInstanceMaxLovin::RetryDelay(int n, int maxExponent) {
  return std::pow(2.0f, static_cast<float>(std::clamp(n, 3, maxExponent)));
}

// Both parameters are taken by value so that they live in the coroutine frame across the wait. A
// reference could dangle by the time fn runs.
Routine AdsInstanceMaxLovin::Later(float seconds, std::function<void()> fn) {
  co_await Seconds(seconds);
  fn();
}

void AdsInstanceMaxLovin::Awake() { AppEvents::focus.Connect(this, &AdsInstanceMaxLovin::OnApplicationFocus); }

void AdsInstanceMaxLovin::SuspendHost(bool on) { engine().Suspend(on); }

void AdsInstanceMaxLovin::PostAdsState(const std::string& type, const std::string& state) {
  std::make_shared<VessaLogAdsState>(type, state)->Post(false, 0);
}

// The adapter is the network name stored by the format's loaded notice, while the amount and its
// precision come from the paid notice itself. The currency is fixed to USD.
void AdsInstanceMaxLovin::Revenue(AdTypeLog type, const std::string& adapter, const platform::AdInfo& info,
                                  const std::string& placement) {
  VessaAnalyticTracker::LogRevenue(AdsPlatform::applovinmax, adapter, info.revenue, info.revenuePrecision, type,
                                   FirebaseInstanceId(), placement, "USD");
}

// ---- Unit ids ----

std::string AdsInstanceMaxLovin::UnitId(const std::string& sample, std::optional<PlayerPrefRemoteString>& pref,
                                        RemoteConfigKey remoteKey, RemoteConfigKey pamKey, RemoteConfigKey byLevelKey,
                                        const std::string& sceneId) {
  // Picks the unit id by precedence: the sample in test mode, then a non-empty PAM value when PAM
  // is enabled, then the by-level value. The by-level lookup gets the stored id as its fallback,
  // or the scene id when nothing is stored. Without a remote config controller that fallback is
  // the result. The answer can change between calls as configuration changes, so callers that must
  // address an existing view have to remember the id they used.
  if (testAds) return sample;
  // Built on first use and kept, so the scene id passed on that first call is the one the
  // preference holds.
  if (!pref) pref.emplace(remoteKey, sceneId);
  if (RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::enabled_pam, false)) {
    std::string pam = RemoteConfigHelper::GetValueString(pamKey, false);
    if (!pam.empty()) return pam;
  }
  std::string stored = pref->Value();
  std::string fallback = stored.empty() ? sceneId : stored;
  if (auto* c = SharedRemoteConfigController::Current()) return c->GetValueByLevel(byLevelKey, fallback);
  return fallback;
}

std::string AdsInstanceMaxLovin::BannerId() {
  return UnitId(kSampleBanner, playerPrefBannerId, RemoteConfigKey::max_banner_ad_id,
                RemoteConfigKey::pam_max_banner_id, RemoteConfigKey::by_level_condition_max_banner_id, bannerId);
}
std::string AdsInstanceMaxLovin::InterstitialId() {
  return UnitId(kSampleInterstitial, playerPrefInterstitialId, RemoteConfigKey::max_inter_ad_id,
                RemoteConfigKey::pam_max_interstitial_id, RemoteConfigKey::by_level_condition_max_interstitial_id,
                interstitialId);
}
std::string AdsInstanceMaxLovin::VideoId() {
  return UnitId(kSampleRewarded, playerPrefRewardedId, RemoteConfigKey::max_rewarded_ad_id,
                RemoteConfigKey::pam_max_rewarded_id, RemoteConfigKey::by_level_condition_max_rewarded_id, videoId);
}
std::string AdsInstanceMaxLovin::OpenId() {
  return UnitId(kSampleAppOpen, playerPrefOpenId, RemoteConfigKey::max_open_ad_id, RemoteConfigKey::pam_max_open_id,
                RemoteConfigKey::by_level_condition_max_open_id, openId);
}
std::string AdsInstanceMaxLovin::MRECBannerId() {
  // There is no sample unit for MREC, so test mode yields an empty id and RequestMrecBanner stops
  // before reaching the SDK.
  return UnitId("", playerPrefMrecBannerId, RemoteConfigKey::max_mrec_banner_ad_id, RemoteConfigKey::pam_max_mrec_id,
                RemoteConfigKey::by_level_condition_max_merec_id, mrecBannerId);
}
std::string AdsInstanceMaxLovin::NativeBannerId() {
  return UnitId(kSampleBanner, playerPrefNativeBannerId, RemoteConfigKey::max_native_banner_ad_id,
                RemoteConfigKey::pam_max_native_id, RemoteConfigKey::by_level_condition_max_native_id, nativeBannerId);
}

// ---- Start-up ----

bool AdsInstanceMaxLovin::IsRemoteActive() {
  // The match is exact and case-sensitive.
  return RemoteConfigHelper::GetValueString(RemoteConfigKey::mediation_platform, false) == "max";
}

void AdsInstanceMaxLovin::OnTrackingYes(bool value) { Sdk().SetHasUserConsent(value); }

void AdsInstanceMaxLovin::ShowId() {
  if (TestingSettings::DebugLevel > 0) return;
  // Prints just the last six characters of an id. An id shorter than six prints as empty, which
  // looks the same as a missing one.
  Say("MaxId :InterstitialId:" + GetLast(InterstitialId(), 6), LogType::Ads);
  Say("MaxId :VideoId:" + GetLast(VideoId(), 6), LogType::Ads);
  Say("MaxId :OpenId:" + GetLast(OpenId(), 6), LogType::Ads);
  Say("MaxId :MRECBannerId:" + GetLast(MRECBannerId(), 6), LogType::Ads);
  Say("MaxId :NativeBannerId:" + GetLast(NativeBannerId(), 6), LogType::Ads);
}

void AdsInstanceMaxLovin::SetupAction(int index, IntAction* onInitialized, BooleanAction* onVideoAdsLoaded,
                                      BaseAction<>* onVideoAdsRewarded, BooleanAction* bannerShowed, bool bannerShow,
                                      BaseAction<>* onPaidAd) {
  // Has to come before SetupMAXMediation: the initialized handler invokes InitializedEvent with
  // _index, and both are set here.
  AdsInstance::SetupAction(index, onInitialized, onVideoAdsLoaded, onVideoAdsRewarded, bannerShowed, bannerShow,
                           onPaidAd);
  // Consent counts as ready at once when no policy wait is asked for, or when an earlier
  // initialisation left this key behind. Otherwise HandleInitCompleteAction sets it once the SDK
  // is up.
  if (!waitMaxPolicy || Prefs::HasKey("TRACKING_GDPR_FIREBASE_MAX")) SetConsentReady(true);
  SetupMAXMediation();
}

void AdsInstanceMaxLovin::SetupMAXMediation() {
  // The SDK can hold its handlers longer than this component lives. They capture the life token by
  // value and test its target before touching this; a new handler that uses this needs the same
  // test.
  auto life = this->life();
  // Installed before either call to Initialize, so the completion finds its handler in place.
  Sdk().SetInitializedHandler([this, life] {
    if (!life->target) return;
    HandleInitCompleteAction();
    if (showDebugger) Sdk().ShowMediationDebugger();
  });
  Sdk().SetSdkKey(ServiceSettings::Text("mediationSdkKey"));
  if (!test) {
    Sdk().Initialize();
    return;
  }
  // In test mode initialisation waits for the advertising id, because the list of test devices has
  // to be set before Initialize. This device's id goes first, followed by the configured ones.
  Sdk().RequestAdvertisingId([this, life](const std::string& id, bool tracking, const std::string& error) {
    if (!life->target) return;
    Log("tavik advertisingId " + id + " " + (tracking ? "True" : "False") + " " + error);
    std::vector<std::string> ids{id};
    for (auto& d : SplitList(ServiceSettings::Text("mediationTestDeviceIds"))) ids.push_back(d);
    Sdk().SetTestDeviceAdvertisingIds(ids);
    Sdk().Initialize();
  });
}

void AdsInstanceMaxLovin::HandleInitCompleteAction() {
  // Must be set before the requests below, since RequestBanner and RequestMrecBanner return early
  // while it is false.
  _initialized = true;
  SetConsentReady(true);
  SetInitialized(true);
  // Both readiness flags are already set, so a listener that queries them from this callback sees
  // the source as ready.
  InitializedEvent->Invoke(_index);
  Log("vessa max : _initialized");
  // The banner is requested at once and the other formats a little later, which spreads out the
  // load at start-up.
  RequestBanner(true);
  _requestInterstitial = Delayed(1, [this] { RequestInterstitial(true); });
  _requestReward = Delayed(1, [this] { RequestRewardedAd(true); });
  // App-open ads need a unit id, the remote switch and a count strictly above the minimum: with a
  // minimum of 0, a count of 0 is refused and 1 is accepted.
  if (!OpenId().empty() && RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::show_app_open_ads, false) &&
      Prefs::GetInt("VESSA_APP_OPEN_COUNT", 0) > RemoteConfigHelper::GetValueInt("min_to_show_app_open_ads", 0))
    _requestOpenAppAds = Delayed(0.2f, [this] { RequestOpenAds(true); });
  if (!MRECBannerId().empty()) _requestMrec = Delayed(1, [this] { RequestMrecBanner(true); });
  // A missing key marks the first completed initialisation, so the consent log is sent once for as
  // long as the preferences survive. The same key lets SetupAction report consent early on later
  // starts.
  if (!Prefs::HasKey("TRACKING_GDPR_FIREBASE_MAX")) {
    Prefs::SetInt("TRACKING_GDPR_FIREBASE_MAX", 1);
    Run(WaitTrackingGDPR());
  }
}

Routine AdsInstanceMaxLovin::WaitTrackingGDPR() {
  co_await Seconds(3);
  auto log = std::make_shared<VessaLogGDPR>();
  log->status = Sdk().HasUserConsent() ? "true" : "false";
  log->Post(false, 0);
}

// ---- Subscriptions ----

void AdsInstanceMaxLovin::SubscribeOnce(AdFormat format) {
  // A reference into the array, so setting done persists. Requests come here on every retry and
  // reload, and the flag keeps them from subscribing the same notices again. The enum value is the
  // index, so a new format needs a slot in subscribed_ as well as a case below.
  bool& done = subscribed_[static_cast<int>(format)];
  if (done) return;
  done = true;
  switch (format) {
    case AdFormat::Banner:
      SubscribeBanner();
      break;
    case AdFormat::Mrec:
      SubscribeMrec();
      break;
    case AdFormat::Interstitial:
      SubscribeInterstitial();
      break;
    case AdFormat::Rewarded:
      SubscribeRewarded();
      break;
    case AdFormat::AppOpen:
      SubscribeAppOpen();
      break;
  }
}

void AdsInstanceMaxLovin::SubscribeBanner() {
  auto life = this->life();
  platform::FormatNotices n;
  n.loaded = [this, life](const std::string& unit, const platform::AdInfo& info) {
    if (!life->target) return;
    Say("tavik Banner loaded" + unit);
    bannerAdapter = info.networkName;
    // Recorded before the early return below, so a banner that loads while banners are held back
    // can still be shown by CheckShowBanner once NotShowBanner clears.
    _bannerState = AdsState::Loaded;
    if (AdsManager::NotShowBanner || AdsManager::NoAds()) return;
    PostAdsState("banner", "loaded");
    // Published before ShowBanner or HideBanner runs, so OnBannerShow listeners find the height of
    // the banner just loaded.
    AdsManager::BannerHeight = Sdk().BannerLayoutHeight(unit);
    Log("zub: Ads banner heigh " + FloatText(AdsManager::BannerHeight));
    // Holds the latest wish, written by ShowBanner and HideBanner. A reload therefore keeps a
    // hidden banner hidden and a visible one visible.
    if (AdsManager::showBannerOnLoad)
      ShowBanner();
    else
      HideBanner();
  };
  n.loadFailed = [this, life](const std::string&, const platform::AdError& error) {
    if (!life->target) return;
    _bannerState = AdsState::Failed;
    OnBannerShow->Invoke(false);
    // Incremented before use, so the counter already includes this failure.
    float delay = RetryDelay(++_retryBannerAttempt, kBannerMaxExp);
    _requestBanner = Delayed(delay, [this] {
      Say("IeRequestBanner", LogType::Ads);
      RequestBanner(false);
    });
    Say("HandleBannerAdFailedToLoad retryDelay-" + FloatText(delay) + " :" + error.message);
  };
  n.clicked = [this, life](const std::string&, const platform::AdInfo&) {
    if (life->target) PostAdsState("banner", "clicked");
  };
  n.revenuePaid = [this, life](const std::string&, const platform::AdInfo& info) {
    if (!life->target) return;
    PostAdsState("banner", "paid");
    Revenue(AdTypeLog::banner, bannerAdapter, info, "banner");
  };
  Sdk().Subscribe(AdFormat::Banner, n);
}

void AdsInstanceMaxLovin::SubscribeMrec() {
  auto life = this->life();
  platform::FormatNotices n;
  n.loaded = [this, life](const std::string&, const platform::AdInfo& info) {
    if (!life->target) return;
    // Loading does not display the MREC. It makes ShowMrecBanner willing to act on the next call.
    _mrecBannerState = AdsState::Loaded;
    mrecAdapter = info.networkName;
  };
  n.loadFailed = [](const std::string&, const platform::AdError& error) {
    Log("OnMrecBannerAdLoadFailedEvent");
    Log("MrecFailed : " + error.message);
  };
  n.clicked = [](const std::string&, const platform::AdInfo&) { Log("OnMrecBannerAdClickedEvent"); };
  n.revenuePaid = [this, life](const std::string&, const platform::AdInfo& info) {
    if (life->target) Revenue(AdTypeLog::mrec, mrecAdapter, info, "mrec_banner");
  };
  Sdk().Subscribe(AdFormat::Mrec, n);
}

void AdsInstanceMaxLovin::SubscribeInterstitial() {
  auto life = this->life();
  platform::FormatNotices n;
  n.loaded = [this, life](const std::string&, const platform::AdInfo& info) {
    if (!life->target) return;
    PostAdsState("inter", "loaded");
    // Restarts the back-off. The next failure makes this 2, so a run of failures after a load
    // waits 8, 8, 16, 32 s and so on up to 256 s.
    retryIntersAttempt = 1;
    interstitialAdapter = info.networkName;
    Say(std::string("HandleOnInterstitialAdLoaded event received") + (IsInterstitialReady() ? "True" : "False"));
  };
  n.loadFailed = [this, life](const std::string&, const platform::AdError& error) {
    if (!life->target) return;
    PostAdsState("inter", "load_failed");
    float delay = RetryDelay(++retryIntersAttempt, kInterMaxExp);
    Say("HandleOnInterstitialAdFailedToLoad event received with message: (" + FloatText(delay) + ") " + error.message);
    _requestInterstitial = Delayed(delay, [this] { RequestInterstitial(false); });
  };
  n.displayed = [this, life](const std::string&, const platform::AdInfo&) {
    if (!life->target) return;
    // Paired with SuspendHost(false) in both hidden and displayFailed. A new way for the show to
    // end must resume the host too, or the game stays suspended.
    SuspendHost(true);
    _intersState = AdsState::Showing;
  };
  n.clicked = [this, life](const std::string&, const platform::AdInfo&) {
    if (!life->target) return;
    _intersState = AdsState::Showing;
    adDurationTracker->OnUserClickedAd();
  };
  n.hidden = [this, life](const std::string&, const platform::AdInfo& info) {
    if (!life->target) return;
    // The host is resumed before OnAdsClosed, which restores game time and starts the manager's
    // interstitial continuation, so that step runs in a live engine.
    SuspendHost(false);
    PostAdsState("inter", "closed");
    OnAdsClosed();
    _intersState = AdsState::Closed;
    std::make_shared<VessaLogLastScreenView>()->Post(false, 0);
    AdsManager::OpenAdsOrInterstitialOpened = false;
    Say("HandleOnInterstitialAdClosed event received");
    // Reads the marks set by ShowInterstitial, so it has to run before another full-screen show
    // resets the shared tracker.
    PostAdDuration(*adDurationTracker, info);
    RequestInterstitial(false);
  };
  n.displayFailed = [this, life](const std::string&, const platform::AdError& error, const platform::AdInfo&) {
    if (!life->target) return;
    SuspendHost(false);
    PostAdsState("inter", "failed_to_show");
    _intersState = AdsState::Failed;
    // With a unit id present this moves the state straight on from Failed to Requesting, so Failed
    // is not what later code sees.
    RequestInterstitial(false);
    Say("HandleOnInterstitialAdFailedToShow event received with message: " + error.message);
    // Also run on failure, so the manager's continuation still happens when the interstitial could
    // not be displayed.
    OnAdsClosed();
  };
  n.revenuePaid = [this, life](const std::string&, const platform::AdInfo& info) {
    if (!life->target) return;
    PostAdsState("inter", "paid");
    Revenue(AdTypeLog::interstitial, interstitialAdapter, info, VessaAnalyticTracker::InterstitialLogName);
  };
  Sdk().Subscribe(AdFormat::Interstitial, n);
}

void AdsInstanceMaxLovin::SubscribeRewarded() {
  auto life = this->life();
  platform::FormatNotices n;
  n.loaded = [this, life](const std::string&, const platform::AdInfo& info) {
    if (!life->target) return;
    _retryRewardAttempt = 1;
    rewardedAdapter = info.networkName;
    Say(std::string("HandleRewardedAdLoaded - Rewarded video loaded:") + (IsVideoAdsReady() ? "True" : "False"));
    // Pairs with the false sent by RequestNewAds, which withdraws the earlier report until a new
    // video has loaded.
    VideoLoaded->Invoke(true);
  };
  n.loadFailed = [this, life](const std::string&, const platform::AdError& error) {
    if (!life->target) return;
    float delay = RetryDelay(++_retryRewardAttempt, kRewardMaxExp);
    Say("HandleOnRewardAdFailedToLoad retryDelay-" + FloatText(delay) + " :" + error.message);
    _requestReward = Delayed(delay, [this] { RequestRewardedAd(false); });
  };
  n.displayed = [this, life](const std::string&, const platform::AdInfo&) {
    if (!life->target) return;
    SuspendHost(true);
    _videoState = AdsState::Showing;
  };
  n.clicked = [this, life](const std::string&, const platform::AdInfo&) {
    if (life->target) adDurationTracker->OnUserClickedAd();
  };
  n.receivedReward = [this, life](const std::string&, const platform::AdReward&, const platform::AdInfo&) {
    if (!life->target) return;
    // The reward callback may run game code, so the host is resumed here without waiting for
    // hidden. The hidden notice resumes it again, and that call is still needed for a video closed
    // without a reward.
    SuspendHost(false);
    Say("OnAdReceivedRewardEvent");
    VideoRewarded->Invoke();
  };
  n.hidden = [this, life](const std::string&, const platform::AdInfo& info) {
    if (!life->target) return;
    SuspendHost(false);
    std::make_shared<VessaLogLastScreenView>()->Post(false, 0);
    _videoState = AdsState::Closed;
    _requestReward = Delayed(1, [this] { RequestRewardedAd(false); });
    // VideoOpened stays set for three more seconds of game time after the close, while the next
    // video is requested after one.
    Run(waitToRewardFalse());
    PostAdDuration(*adDurationTracker, info);
  };
  n.displayFailed = [this, life](const std::string&, const platform::AdError& error, const platform::AdInfo&) {
    if (!life->target) return;
    SuspendHost(false);
    std::make_shared<VessaLogLastScreenView>()->Post(false, 0);
    // Shares its counter with loadFailed, so failures of either kind in a row lengthen the wait. A
    // successful load resets it to 1.
    float delay = RetryDelay(++_retryRewardAttempt, kRewardMaxExp);
    Say("OnAdDisplayFailedEvent retryDelay-" + FloatText(delay) + " :" + error.message);
    _requestReward = Delayed(delay, [this] { RequestRewardedAd(false); });
    // A video that never showed must not hold interstitials back: clear VideoOpened as a close does.
    Run(waitToRewardFalse());
  };
  n.revenuePaid = [this, life](const std::string&, const platform::AdInfo& info) {
    if (life->target) Revenue(AdTypeLog::rewarded, rewardedAdapter, info, VessaAnalyticTracker::RewardedLogPlacement);
  };
  Sdk().Subscribe(AdFormat::Rewarded, n);
}

void AdsInstanceMaxLovin::SubscribeAppOpen() {
  auto life = this->life();
  platform::FormatNotices n;
  n.loaded = [this, life](const std::string&, const platform::AdInfo& info) {
    if (!life->target) return;
    retryOpenAppAdsAttempt = 1;
    openAppAdapter = info.networkName;
    _appOpenAdsState = AdsState::Loaded;
    Say(std::string("HandleOnAppOpenAdLoaded event received") + (IsAppOpenAdsReady() ? "True" : "False"));
  };
  n.loadFailed = [this, life](const std::string&, const platform::AdError& error) {
    if (!life->target) return;
    float delay = RetryDelay(++retryOpenAppAdsAttempt, kOpenMaxExp);
    Say("HandleOnAppOpenAdFailedToLoad retryDelay-" + FloatText(delay) + " :" + error.message);
    _appOpenAdsState = AdsState::Failed;
    _requestOpenAppAds = Delayed(delay, [this] { RequestOpenAds(false); });
  };
  n.displayed = [this, life](const std::string&, const platform::AdInfo&) {
    if (!life->target) return;
    SuspendHost(true);
    _appOpenAdsState = AdsState::Showing;
    Say("HandleOnAppOpenAdOpened event received");
    // Stops game time until the hidden notice calls OnAdsClosed. In this source app-open is the
    // one format that does so, and the stop is tied to the actual display, not to the request to
    // show.
    OnAdsShowed();
  };
  n.hidden = [this, life](const std::string&, const platform::AdInfo&) {
    if (!life->target) return;
    SuspendHost(false);
    OnAdsClosed();
    _appOpenAdsState = AdsState::Closed;
    std::make_shared<VessaLogLastScreenView>()->Post(false, 0);
    // The short delay puts the reload after the rest of the close handling.
    _requestOpenAppAds = Delayed(0.5f, [this] { RequestOpenAds(false); });
    ResetTimeShowOnFocusInter();
    Say("HandleOnAppOpenAdClosed event received");
  };
  n.displayFailed = [this, life](const std::string&, const platform::AdError& error, const platform::AdInfo&) {
    if (!life->target) return;
    SuspendHost(false);
    _appOpenAdsState = AdsState::Failed;
    RequestOpenAds(false);
    Say("HandleOnAppOpenAdFailedToShow event received with message: " + error.message);
  };
  n.revenuePaid = [this, life](const std::string&, const platform::AdInfo& info) {
    // The placement reuses the interstitial's name, so app_open as the type is what tells this
    // revenue apart.
    if (life->target) Revenue(AdTypeLog::app_open, openAppAdapter, info, VessaAnalyticTracker::InterstitialLogName);
  };
  Sdk().Subscribe(AdFormat::AppOpen, n);
}

// ---- Banner ----

void AdsInstanceMaxLovin::RequestBanner(bool reg) {
  (void)reg;  // notices are subscribed on the first request that reaches the SDK
  // This only logs. The banner is still requested, and the loaded notice leaves it unshown while
  // the flag is set.
  if (AdsManager::NotShowBanner) Say("AdsManager.NotShowBanner True");
  std::string id = BannerId();
  if (id.empty() || !_initialized || AdsManager::NoAds()) return;
  // BannerId may give another answer later, so show, hide and destroy use this remembered id to
  // reach the view that was created.
  lastBannerId = id;
  PostAdsState("banner", "request");
  // Subscribed before CreateBanner so that the outcome of the very first load is heard.
  SubscribeOnce(AdFormat::Banner);
  Sdk().CreateBanner(id, platform::AdViewPosition::BottomCenter);
  if (setBannerBgr) Sdk().SetBannerBackgroundColor(id, 0, 0, 0, 1);
  _bannerState = AdsState::Requesting;
}

void AdsInstanceMaxLovin::ShowBanner() {
  // With no banner created, the call returns before showBannerOnLoad is set, so the wish to show
  // is not remembered.
  if (lastBannerId.empty()) return;
  AdsManager::showBannerOnLoad = true;
  PostAdsState("banner", "show");
  Sdk().ShowBanner(lastBannerId);
  // Compared with the old state first, so showing a visible banner again does not repeat the
  // callback.
  if (_bannerState != AdsState::Showing) OnBannerShow->Invoke(true);
  _bannerState = AdsState::Showing;
}

void AdsInstanceMaxLovin::HideBanner() {
  // Set even when no banner exists yet, so one that loads later goes through HideBanner instead of
  // appearing.
  AdsManager::showBannerOnLoad = false;
  if (!lastBannerId.empty()) {
    PostAdsState("banner", "hide");
    Sdk().HideBanner(lastBannerId);
  }
  if (_bannerState != AdsState::Hidden) OnBannerShow->Invoke(false);
  _bannerState = AdsState::Hidden;
}

void AdsInstanceMaxLovin::DestroyBanner() {
  if (!lastBannerId.empty()) Sdk().DestroyBanner(lastBannerId);
  // Failed, not Hidden, so that the next CheckShowBanner requests a new banner.
  _bannerState = AdsState::Failed;
  OnBannerShow->Invoke(false);
  // Takes the MREC down as well and invokes OnBannerShow with false a second time, so listeners
  // must accept repeats.
  DestroyMrecBanner();
}

void AdsInstanceMaxLovin::CheckShowBanner() {
  Say(Meta().name + ".CheckShowBanner()" + EnumName(_bannerState));
  // Works as a recovery step: a banner that was not started or failed is requested, and a loaded
  // one is shown. Requesting, Showing and Hidden are left alone, so calling this repeatedly
  // neither piles up requests nor reveals a banner hidden on purpose.
  if (_bannerState == AdsState::NotStart || _bannerState == AdsState::Failed) {
    RequestBanner(false);
  } else if (_bannerState == AdsState::Loaded && !AdsManager::NotShowBanner) {
    ShowBanner();
    OnBannerShow->Invoke(true);
  }
  // The MREC is only requested here, not shown.
  if (_mrecBannerState == AdsState::NotStart || _mrecBannerState == AdsState::Failed ||
      _mrecBannerState == AdsState::Closed)
    RequestMrecBanner(false);
}

// ---- MREC ----

void AdsInstanceMaxLovin::RequestMrecBanner(bool reg) {
  (void)reg;
  std::string id = MRECBannerId();
  if (!LoadMrec() || id.empty()) return;
  Say("RequestMrecBanner");
  if (!_initialized || AdsManager::NoAds()) return;
  SubscribeOnce(AdFormat::Mrec);
  // Places the MREC above the bottom edge, converting the safe area from pixels by the density. On
  // a phone with density 3, a 1080 by 2400 safe area, a screen height of 2400 and mrecPosY 96, x
  // is (360 - 300) / 2 = 30. The offset is 50 + 96 * 2400 / 1920 = 170, so y is 800 - 250 - 170 =
  // 380. A tablet uses 90 in place of 50.
  if (mrecPos == platform::AdViewPosition::BottomCenter && mrecPosY != 0) {
    float density = Sdk().ScreenDensity();
    float safeW = static_cast<float>(screen.safeArea.width), safeH = static_cast<float>(screen.safeArea.height);
    float x = (safeW / density - kMrecWidth) * 0.5f;
    float y = safeH / density - kMrecHeight -
              ((Sdk().IsTablet() ? 90.0f : 50.0f) + mrecPosY * static_cast<float>(screen.height) / kDesignHeight);
    Sdk().CreateMrec(id, x, y);
  } else if (mrecPosX != 0 || mrecPosY != 0) {
    // Here the offsets are handed over as the coordinates themselves, without scaling, and mrecPos
    // plays no part.
    Sdk().CreateMrec(id, mrecPosX, mrecPosY);
  } else {
    Sdk().CreateMrec(id, mrecPos);
  }
  _mrecBannerState = AdsState::Requesting;
}

void AdsInstanceMaxLovin::ShowMrecBanner() {
  Say("ShowMrecBanner " + EnumName(_mrecBannerState));
  // An MREC that is still loading is not shown, and unlike the banner the wish is not kept: the
  // caller has to ask again after the load.
  if (_mrecBannerState != AdsState::Loaded && _mrecBannerState != AdsState::Hidden) return;
  Sdk().ShowMrec(MRECBannerId());
  _mrecBannerState = AdsState::Showing;
}

void AdsInstanceMaxLovin::HideMrecBanner() {
  Sdk().HideMrec(MRECBannerId());
  // Only a loaded MREC becomes hidden: a never-loaded or destroyed one must still read as not
  // ready, so that the banner check requests it.
  if (_mrecBannerState == AdsState::Loaded || _mrecBannerState == AdsState::Showing)
    _mrecBannerState = AdsState::Hidden;
}

void AdsInstanceMaxLovin::DestroyMrecBanner() {
  // NotStart is one of the states for which CheckShowBanner requests a new MREC.
  _mrecBannerState = AdsState::NotStart;
  OnBannerShow->Invoke(false);
  std::string id = MRECBannerId();
  if (!id.empty()) Sdk().DestroyMrec(id);
}

// ---- Reset and return ----

void AdsInstanceMaxLovin::RequestNewAds() {
  showBanner = false;
  // Marks four formats as failed so that they count as missing until reloaded. The app-open state
  // is left out, and no app-open request is scheduled below.
  _bannerState = _mrecBannerState = _intersState = _videoState = AdsState::Failed;
  VideoLoaded->Invoke(false);
  // The requests are spread over one to three seconds instead of going out together.
  _requestMrec = Delayed(1, [this] {
    Say("IeRequestMrecBanner", LogType::Ads);
    RequestMrecBanner(false);
  });
  _requestBanner = Delayed(1, [this] {
    Say("IeRequestBanner", LogType::Ads);
    RequestBanner(false);
  });
  _requestInterstitial = Delayed(2, [this] { RequestInterstitial(false); });
  _requestReward = Delayed(3, [this] { RequestRewardedAd(false); });
  if (auto* f = Kernel::Resolve<FireBaseController>()) f->LogEvent(std::string("RequestNewAds"));
}

void AdsInstanceMaxLovin::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) return;
  double now = engine().time().realTime;
  // Measures from the previous gain of focus, not from the moment focus was lost, so time spent
  // playing counts too. With the last gain at 100, a gain at 1900 requests nothing because 1800 is
  // not above the limit, while one at 2000 does.
  if (now - _lastTimeFocus > kLongAbsence && _initialized) {
    RequestBanner(false);
    _requestMrec = Delayed(2, [this] { RequestMrecBanner(false); });
    _requestInterstitial = Delayed(2, [this] { RequestInterstitial(false); });
    _requestReward = Delayed(3, [this] { RequestRewardedAd(false); });
  }
  // Updated on every gain of focus, even when nothing was requested, so each interval starts
  // afresh.
  _lastTimeFocus = now;
}

// ---- Full-screen formats ----

void AdsInstanceMaxLovin::RequestInterstitial(bool reg) {
  (void)reg;
  std::string id = InterstitialId();
  // Without a unit id the state stays as it was and the SDK is not called.
  if (id.empty()) return;
  Say("tavik : RequestInterstitial:" + id);
  _intersState = AdsState::Requesting;
  // Has to read the flag before SubscribeOnce sets it, so the message appears on the first request
  // alone.
  if (!subscribed_[static_cast<int>(AdFormat::Interstitial)]) Say("tavik : Register Max Callback");
  SubscribeOnce(AdFormat::Interstitial);
  PostAdsState("inter", "load");
  Sdk().Load(AdFormat::Interstitial, id);
}

// Asks the SDK, not _intersState, about the id that applies now. If configuration has changed the
// id since the load, the question is about the new unit.
bool AdsInstanceMaxLovin::IsInterstitialReady() { return Sdk().IsReady(AdFormat::Interstitial, InterstitialId()); }

void AdsInstanceMaxLovin::ShowInterstitial(bool isOnFocus) {
  // On a return to the app, an app-open ad may take the interstitial's place. When ShowAppOpenAds
  // returns false, the interstitial is tried as usual.
  if (isOnFocus && RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::use_open_ads_as_interstitial, false) &&
      ShowAppOpenAds())
    return;
  if (!IsInterstitialReady()) return;
  PostAdsState("inter", "show");
  // Marked after the readiness check, so a refused show does not wipe the record, and before Show,
  // so the marks are in place when clicked or hidden arrives. The measured time thus includes any
  // delay before the ad appears.
  adDurationTracker->OnAdShowedFullScreenContent();
  Sdk().Show(AdFormat::Interstitial, InterstitialId());
}

void AdsInstanceMaxLovin::RequestRewardedAd(bool reg) {
  (void)reg;
  std::string id = VideoId();
  if (id.empty()) return;
  _videoState = AdsState::Requesting;
  Say("RequestRewardedAd Rewarded Ads Id :" + id);
  SubscribeOnce(AdFormat::Rewarded);
  Sdk().Load(AdFormat::Rewarded, id);
}

bool AdsInstanceMaxLovin::IsVideoAdsReady() { return Sdk().IsReady(AdFormat::Rewarded, VideoId()); }

void AdsInstanceMaxLovin::ShowVideoAds() {
  // Returns silently when no video is ready: no callback tells the caller, who should ask
  // IsVideoAdsReady first.
  if (!IsVideoAdsReady()) return;
  adDurationTracker->OnAdShowedFullScreenContent();
  Sdk().Show(AdFormat::Rewarded, VideoId());
}

Routine AdsInstanceMaxLovin::waitToRewardFalse() {
  // The wait runs on game time, so it stands still while the time scale is 0.
  co_await Seconds(kFlagClear);
  AdsManager::VideoOpened = false;
}

void AdsInstanceMaxLovin::RequestOpenAds(bool reg) {
  (void)reg;
  std::string id = OpenId();
  if (id.empty()) return;
  Say("tavik : RequestOpenAppAds:" + id);
  _appOpenAdsState = AdsState::Requesting;
  if (!subscribed_[static_cast<int>(AdFormat::AppOpen)]) Say("tavik : Register Max Callback");
  SubscribeOnce(AdFormat::AppOpen);
  Sdk().Load(AdFormat::AppOpen, id);
}

bool AdsInstanceMaxLovin::IsAppOpenAdsReady() {
  std::string id = OpenId();
  // The empty id is tested first so that the SDK is not asked about a unit that does not exist.
  return !id.empty() && Sdk().IsReady(AdFormat::AppOpen, id);
}

bool AdsInstanceMaxLovin::ShowAppOpenAds() {
  // The Showing test keeps a second request from being made over an ad already on screen.
  if (!IsAppOpenAdsReady() || _appOpenAdsState == AdsState::Showing || AdsManager::NoAds()) return false;
  // No show mark is set for app-open ads, and their hidden notice posts no duration. Adding one
  // without the other would report the marks of an earlier interstitial or video.
  Sdk().Show(AdFormat::AppOpen, OpenId());
  // Means that the show was asked for, not that the ad appeared: a later displayFailed does not
  // bring ShowInterstitial back to its fallback.
  return true;
}

}  // namespace oj
