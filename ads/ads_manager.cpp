/*
 * Forwards ad requests from the game to the ad sources on the same object and decides when an
 * interstitial may show. Start picks the active sources and, after a short delay, hands them
 * shared callbacks; as they report back they join the ready list, which the show, hide and
 * readiness calls walk in order of reporting. An interstitial passes the remote ignore list, the
 * blocking flags, the level rule and the time gaps before a source is asked to show it. Returning
 * to the foreground ends in the same path after its own checks. The blocking flags and last-shown
 * times are static, so they outlive any one manager.
 */
#include "ads/ads_manager.h"

#include <sstream>

#include "ads/loading_transition.h"
#include "analytics/vessa_analytic_tracker.h"
#include "analytics/vessa_log_creator.h"
#include "engine/core/log.h"
#include "kernel/app_events.h"
#include "kernel/kernel.h"
#include "kernel/remote_config_controller.h"
#include "kernel/remote_config_helper.h"
#include "kernel/ui_debug_log.h"

namespace oj {
namespace {

constexpr float kSetupDelay = 0.5f;     // seconds of game time after the start before the sources are set up
constexpr float kFlagClear = 3.0f;      // seconds of game time before an "opened" flag clears
constexpr int kLeaveGrace = 10;         // seconds of leave grace after an app-open ad
constexpr double kNoAdRecordGap = 60;   // seconds of game time between no-ad records
constexpr double kMaxAway = 1800;       // real seconds away after which no on-focus interstitial shows
constexpr double kEarliestOnFocus = 3;  // seconds of game time after start
// Seconds of game time after the start before a focus change asks for the consent form again.
constexpr double kConsentRetryAfter = 30;

// Without a remote config controller the by-level table is skipped and the fallback stands, so
// callers get a usable number even before remote config exists.
int ByLevel(RemoteConfigKey key, int level, int fallback) {
  if (auto* c = SharedRemoteConfigController::Current()) return c->GetValueByLevel(key, level, fallback);
  return fallback;
}

std::string Flag(bool b) { return b ? "True" : "False"; }

}  // namespace

// Touches the static state and nothing held by an instance or in prefs. The value -999 makes the
// last show look long past: at game time 0 a gap of 30 passes, since 0 - (-999) = 999.
void AdsManager::ResetForNewRun() {
  showBannerOnLoad = true;
  AppLeaving() = 0;
  VideoOpened = OpenAdsOrInterstitialOpened = BannerOpened = false;
  BannerHeight = 0;
  _lastTimeShowInters = _lastTimeShowInGameInter = _lastTimeShowOnFocusInter = _lastTimeShowRewardAds = -999;
  NotShowBanner = false;
  OnInterstitialAdsNotShow = nullptr;
  countingDown = false;
}

// ---- Start-up ----

void AdsManager::Awake() {
  AppEvents::focus.Connect(this, &AdsManager::OnApplicationFocus);
  AppEvents::pause.Connect(this, &AdsManager::OnApplicationPause);
}

void AdsManager::OnDestroy() {}

// Either the remote flag or the scene value is enough to make the service wait for consent.
bool AdsManager::CalculateWaitConsent() const {
  return RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::gdpr_force, false) || waitConsentForm;
}

// Two gates: the flag set through SetInitialized, then ConsentReady if waiting for consent is on.
// The remote flag is read at each call, so the answer can change while the app runs.
bool AdsManager::Initialized() const {
  if (!_initilized) return false;
  return CalculateWaitConsent() ? ConsentReady : true;
}

void AdsManager::Start() {
  ForceInit();
  startTime_ = GameNow();
  // The handlers are connected before Wait passes these actions to the sources, so a source that
  // reports from inside SetupAction is already heard.
  _onAnAdsInstanceInitialized.Action().Connect(this, &AdsManager::CheckInitialized);
  onVideoLoaded.Action().Connect(this, &AdsManager::OnVideoLoadedChangedHandler);
  onVideoRewarded.Action().Connect(this, &AdsManager::OnVideoFinishHandler);
  onBannerShow.Action().Connect(this, &AdsManager::OnBannerShowHandler);
  _screenContainer.clear();
  _adsInstances = ActiveAds();
  Run(Wait(kSetupDelay));
}

// A lone source is used whatever the platform value says. With several, an empty platform selects
// the first default source, and a set platform selects all sources that call themselves remotely
// active, falling back to the first default and then to the first on the object.
std::vector<AdsInstance*> AdsManager::ActiveAds() {
  mediation_platform.emplace(RemoteConfigKey::mediation_platform,
                             RemoteConfigHelper::GetValueString(RemoteConfigKey::mediation_platform, false));
  auto all = gameObject().GetComponents<AdsInstance>();
  if (all.size() <= 1) return all;
  std::string platform = mediation_platform->DefaultValueWhenEmpty();
  if (platform.empty()) {
    for (auto* s : all)
      if (s->isDefault) return {s};
    // An empty list means no source is set up, so CheckInitialized accepts no index and
    // TrueInitialized stays false.
    return {};
  }
  UIDebugLog::Log("mediation_platform is " + platform, false, LogType::Service);
  std::vector<AdsInstance*> out;
  for (auto* s : all)
    if (s->IsRemoteActive()) out.push_back(s);
  if (!out.empty()) return out;
  for (auto* s : all)
    if (s->isDefault) return {s};
  // The list holds at least two entries here, so front() is valid.
  return {all.front()};
}

Routine AdsManager::Wait(float seconds) {
  co_await Seconds(seconds);
  for (size_t i = 0; i < _adsInstances.size(); ++i) {
    AdsInstance* s = _adsInstances[i];
    // The index passed here comes back through the initialized action and is used to look the
    // source up, so _adsInstances must keep its order from now on.
    s->SetupAction(static_cast<int>(i), &_onAnAdsInstanceInitialized, &onVideoLoaded, &onVideoRewarded, &onBannerShow,
                   !IsNoAds(), nullptr);
    // The key is the concrete class of the object, so Resolve must be given that exact class;
    // asking for a base class throws. With two sources of one class the first keeps the entry.
    _screenContainer.emplace(std::type_index(typeid(*s)), s);
  }
}

// The remaining seconds live in a pref, so a restart during the countdown goes on from the stored
// value. ValidTimePlayShowAds holds back interstitials; banners and rewarded videos do not consult
// it here.
void AdsManager::Register() {
  BaseService::Register();
  if (PlayerPrefInt("count_down_to_first_time_show_ads", countDownFirstTime).Value() > 0)
    Run(IeCountDown());
  else
    ValidTimePlayShowAds = true;
}

Routine AdsManager::IeCountDown() {
  PlayerPrefInt left("count_down_to_first_time_show_ads", countDownFirstTime);
  while (true) {
    if (left.Value() <= 0) {
      ValidTimePlayShowAds = true;
      co_return;
    }
    co_await Seconds(1);
    // Stored after each full second. Starting from 3, interstitials open after three waits, and
    // quitting midway loses at most the second in progress.
    left.SetValue(left.Value() - 1);
  }
}

// Sources are appended in the order they report, and that order later decides who is asked first.
// Reports are counted, so the final step relies on one report per source: with two sources the
// first report returns early and the second completes start-up.
void AdsManager::CheckInitialized(int index) {
  if (index < 0 || index >= static_cast<int>(_adsInstances.size())) return;
  _readyAdsInstances.push_back(_adsInstances[static_cast<size_t>(index)]);
  Log("[vessa check iron source] - loaded ads instance " + std::to_string(_readyAdsInstances.size()) + " / " +
      std::to_string(_adsInstances.size()));
  if (_readyAdsInstances.size() != _adsInstances.size()) return;
  // Subscribers run before the two fields below are updated, so inside the callback
  // TrueInitialized and ConsentReady still hold their earlier values.
  if (onReady.HasSubscribers()) onReady.Invoke();
  TrueInitialized = true;
  onReady.Destroy();
  bool all = true;
  for (auto* s : _readyAdsInstances) all = all && s->ConsentReady();
  // Consent counts as ready when no source is still missing it. This assignment replaces whatever
  // ForceConsenReady set before.
  ConsentReady = all;
  Log("[vessa check iron source] - Consen Ready: " + Flag(ConsentReady));
}

// ---- Tests ----

bool AdsManager::IsVideoAdsReady() {
  // Sources that have not reported yet are not in this list, so the answer is false until one has.
  for (auto* s : _readyAdsInstances)
    if (s->IsVideoAdsReady()) return true;
  return false;
}
bool AdsManager::IsAppOpenAdsReady() {
  for (auto* s : _readyAdsInstances)
    if (s->IsAppOpenAdsReady()) return true;
  return false;
}
bool AdsManager::IsBannerShowing() {
  for (auto* s : _readyAdsInstances)
    if (s->BannerIsShowing()) return true;
  return false;
}
bool AdsManager::IsVideoShowing() {
  for (auto* s : _readyAdsInstances)
    if (s->VideoIsShowing()) return true;
  return false;
}
bool AdsManager::IsIntersShowing() {
  for (auto* s : _readyAdsInstances)
    if (s->IntersIsShowing()) return true;
  return false;
}

// ---- No ads ----

bool AdsManager::NoAds() { return Prefs::GetInt("NoAds", 0) == 1; }
void AdsManager::SetNoAds(int value) { Prefs::SetInt("NoAds", value); }

// The listener receives IsNoAds(), not a plain true, because a derived class may override that
// test with further conditions.
void AdsManager::EnableNoAds() {
  SetNoAds(1);
  CheckNoAds();
  if (OnNoAdsUpdate) OnNoAdsUpdate(IsNoAds());
}

// The flag is lowered here but not raised; RequestBannerForce can set it either way. The banner is
// destroyed on each ready source without looking at the switch.
void AdsManager::CheckNoAds() {
  for (auto* s : _readyAdsInstances) {
    if (s->showBanner) s->showBanner = !IsNoAds();
    s->DestroyBanner();
  }
}

void AdsManager::DisableNoAds() {
  SetNoAds(0);
  ClearAds();
  if (OnNoAdsUpdate) OnNoAdsUpdate(IsNoAds());
}

void AdsManager::ClearAds() {
  for (auto* s : _readyAdsInstances) s->RequestNewAds();
}

// ---- Banner, MREC, native, app-open ----

void AdsManager::StartEnableBanner() {
  NotShowBanner = false;
  CheckShowBanner();
}

void AdsManager::CheckShowBanner() {
  Log("Vessa :CheckShowBanner :NoAds=" + Flag(IsNoAds()));
  if (IsNoAds()) return;
  for (auto* s : _readyAdsInstances) s->CheckShowBanner();
}

// Unlike CheckShowBanner this does not stop when ads are off: it writes the current state into
// each source first, so the check that follows sees it.
void AdsManager::RequestBannerForce() {
  for (auto* s : _readyAdsInstances) {
    s->showBanner = !IsNoAds();
    s->CheckShowBanner();
  }
}

void AdsManager::ShowBanner() {
  if (IsNoAds()) return;
  showBannerOnLoad = true;
  for (auto* s : _readyAdsInstances) s->ShowBanner();
}

void AdsManager::HideBanner() {
  // With no ready source there is nothing to hide, so the wish is kept in showBannerOnLoad.
  // ShowBanner sets it back to true.
  if (_readyAdsInstances.empty()) showBannerOnLoad = false;
  for (auto* s : _readyAdsInstances) s->HideBanner();
}

void AdsManager::DestroyBanner() {
  for (auto* s : _readyAdsInstances) s->DestroyBanner();
}

void AdsManager::SwitchBanner(bool toNative) {
  // Applies to the source that reported first and leaves the others alone.
  if (!_readyAdsInstances.empty()) _readyAdsInstances.front()->SwitchNativeBanner(toNative);
}

// One source shows the rectangle, the first that is ready. Which one is not remembered, so
// HideMrecBanner tells them all.
void AdsManager::ShowMrecBanner() {
  for (auto* s : _readyAdsInstances)
    if (s->IsMrecBannerReady()) {
      s->ShowMrecBanner();
      return;
    }
}

void AdsManager::HideMrecBanner() {
  for (auto* s : _readyAdsInstances) s->HideMrecBanner();
}

void AdsManager::ShowNativeBanner() {
  for (auto* s : _readyAdsInstances)
    if (s->IsNativeReady()) {
      s->ShowNativeBanner();
      return;
    }
}

void AdsManager::HideNativeBanner() {
  for (auto* s : _readyAdsInstances) s->HideNativeBanner();
}

void AdsManager::ShowAppOpenAds() {
  for (auto* s : _readyAdsInstances)
    if (s->IsAppOpenAdsReady()) {
      s->ShowAppOpenAds();
      return;
    }
}

// ---- Developer tools ----

void AdsManager::EnableTestAdsThenClearAds() {
  // Test mode goes on before ClearAds, so that the new requests are made with it already in force.
  for (auto* s : _readyAdsInstances) s->EnableTestAds();
  ClearAds();
}
void AdsManager::ShowAdsIds() {
  for (auto* s : _readyAdsInstances) s->ShowId();
}
void AdsManager::ShowDebugInspector() {
  if (!_readyAdsInstances.empty()) _readyAdsInstances.front()->ShowDebugger();
}
void AdsManager::LoadGdpr() {
  for (auto* s : _readyAdsInstances)
    if (!s->ConsentReady()) s->LoadGDPR();
}
void AdsManager::test() { LogError("AdsManager _initilized " + Flag(_initilized)); }

// ---- Other ----

void AdsManager::FakeLastTimeShowBanner() {
  // Moves the last interstitial time, not a banner time, so the interstitial gaps start counting
  // from now. Being static, it has no object to reach the engine through and does nothing without
  // a current one.
  if (Engine::HasCurrent()) _lastTimeShowInters = Engine::Current().time().time;
}
int AdsManager::PlayTimesOrLevel() { return Prefs::GetInt("PlayTimesOrLevel", 0); }
void AdsManager::SetPlayTimesOrLevel(int v) { Prefs::SetInt("PlayTimesOrLevel", v); }

void AdsManager::CheckShowLogAtt(const std::string& action, const std::string& status) {
  if (Prefs::HasKey("VESSA_LOG_ATT_" + action)) return;
  auto log = std::make_shared<VessaLogATT>();
  log->status = status;
  log->Post(false, 0);
}

void AdsManager::ResetTimeShowOnFocusInter() {
  AppLeaving() = kLeaveGrace;
  // A running countdown picks up the refilled value by itself. A second routine beside it would
  // drain the same counter twice as fast.
  if (!countingDown) Run(WaitForShopClosed());
}

Routine AdsManager::WaitForShopClosed() {
  countingDown = true;
  while (true) {
    if (AppLeaving() <= 0) {
      countingDown = false;
      co_return;
    }
    // The counter drops before the wait: from 10 it reads 9 at once and 0 about nine seconds
    // later, and countingDown clears one second after that. Interstitials are refused while it is
    // above zero.
    AppLeaving()--;
    co_await Seconds(1);
  }
}

// The pointer is written after the wait, so the flag must still exist then; the callers here pass
// static flags.
Routine AdsManager::WaitForFlagFalse(bool* flag) {
  co_await Seconds(kFlagClear);
  *flag = false;
}

// The action is taken by value, so the routine owns it for the whole delay.
Routine AdsManager::DelayedCall(float delay, std::function<void()> action) {
  co_await Seconds(delay);
  if (action) action();
}

// ---- Interstitials ----

bool AdsManager::ShowInterstitial(std::shared_ptr<VessaLogShowInterstitial> log, bool isOnFocus, bool conditionLevel,
                                  std::function<void()> actionAfterAds, int loadingIndex) {
  if (!ValidTimePlayShowAds) return false;
  if (RemoteConfigHelper::HasKey("ignore_inter_by_log_name")) {
    std::string list = RemoteConfigHelper::GetValueString(RemoteConfigKey::ignore_inter_by_log_name, true);
    if (!list.empty()) {
      // Pieces are compared whole and as written: a blank after a comma is part of the piece.
      std::stringstream ss(list);
      std::string piece;
      std::vector<std::string> pieces;
      while (std::getline(ss, piece, ',')) pieces.push_back(piece);
      // getline gives no empty last piece after a trailing comma: "home,win," yields "home" and
      // "win", and this adds "". A log with an empty placement then matches.
      if (!list.empty() && list.back() == ',') pieces.push_back("");
      for (auto& p : pieces)
        if (p == log->placement) {
          UIDebugLog::Log("Inters ads was ignored by remote config :" + p, false, LogType::Service);
          return false;
        }
    }
  }
  // The start time and placement are recorded before the rules are checked, so they describe the
  // last request even if it is refused.
  TimeStartInters = static_cast<float>(RealNow());
  VessaAnalyticTracker::InterstitialLogName = log->placement;
  AdsInstance* source = IsInterstitialAdsValid(log->level, conditionLevel, isOnFocus);
  if (!source) {
    // With no valid source the continuation runs here, before false is returned. The earlier
    // returns, for the countdown and the ignore list, leave it uncalled.
    if (actionAfterAds) {
      UIDebugLog::Log("no ads, invoke action", false, LogType::Service);
      actionAfterAds();
    }
    return false;
  }
  CheckLoadLoadingTransition();
  if (LoadingTransition::Instance) {
    // True is returned at once while the ad is still to come: the routine shows it when the
    // transition has closed in.
    Run(IeShowInterInTransition(log, source, std::move(actionAfterAds), isOnFocus, loadingIndex));
  } else {
    // Without a transition there is no timeout; the continuation waits for a call to
    // StartCallbackInter. Clearing waitCallbackInter arms that call for this ad.
    callbackInter = std::move(actionAfterAds);
    waitCallbackInter.reset();
    ShowInters(log, isOnFocus, source);
  }
  return true;
}

bool AdsManager::ShowInterstitial(const std::string& placementName, bool isOnFocus, int level,
                                  const std::vector<LogParameter>& logs) {
  Kernel::LogInterstitial(placementName, logs);
  auto log = std::make_shared<VessaLogShowInterstitial>();
  log->level = level;
  log->mode = "classic";
  log->placement = placementName;
  // The level condition is off on this path, so level matters just for the by-level time gaps and
  // the log. No continuation is passed.
  return ShowInterstitial(log, isOnFocus, false, nullptr, 0);
}

// Checks run in order and the first failure is logged and ends the search; CustomValid refuses
// without a log line. The result is a ready source or null, and nothing is shown yet.
AdsInstance* AdsManager::IsInterstitialAdsValid(int level, bool conditionLevel, bool isOnFocus) {
  auto refuse = [](const std::string& text) { UIDebugLog::Log(text, false, LogType::Ads); };
  auto flag = [&](const char* name, const std::string& value) {
    refuse(std::string("Couldn't start inters Ads :'") + name + ":" + value);
  };
  if (!CustomValid()) return nullptr;
  if (IsNoAds()) {
    refuse("Couldn't start inters Ads : NoAds=true");
    return nullptr;
  }
  if (BannerOpened) return flag("BannerOpened", Flag(BannerOpened)), nullptr;
  if (OpenAdsOrInterstitialOpened) return flag("OpenAdsOrInterstitialOpened", Flag(true)), nullptr;
  if (VideoOpened) return flag("VideoOpened", Flag(true)), nullptr;
  if (AppLeaving() > 0) return flag("AppLeaving", std::to_string(AppLeaving())), nullptr;
  if (conditionLevel) {
    int threshold =
        static_cast<int>(RemoteConfigHelper::GetValueInt(RemoteConfigKey::start_level_show_interstitial, 0));
    if (isOnFocus) {
      int onFocus =
          static_cast<int>(RemoteConfigHelper::GetValueInt(RemoteConfigKey::level_start_show_on_focus_ads, 0));
      // Zero means no separate level for on-focus ads. With a start level of 5 and an on-focus
      // level of 3, level 4 is refused in the game but allowed on return to the app.
      if (onFocus != 0) threshold = onFocus;
    }
    if (level < threshold) {
      refuse("Couldn't start inters Ads : Level condition not valid level=" + std::to_string(level) + " < " +
             std::to_string(threshold) + "(condition)");
      return nullptr;
    }
  }
  if (!CheckConditionTimeGap(level, isOnFocus)) {
    refuse("Couldn't start inters Ads : Time gap invalid " +
           FloatText(static_cast<float>(GameNow() - _lastTimeShowInters)) + " < interstitial_time_gap=" +
           std::to_string(RemoteConfigHelper::GetValueInt(RemoteConfigKey::interstitial_time_gap, 0)) + ")");
    return nullptr;
  }
  AdsInstance* source = GetInterstitialAds();
  if (!source) {
    refuse("Couldn't start inters Ads : No ads ready, total source =" + std::to_string(_adsInstances.size()));
    double now = GameNow();
    // Limits the record to real shortages: online, with sources set up, and over 60 seconds after
    // both the last record and the last interstitial. _lastTimeFailed starts at 0, so nothing is
    // recorded in the first minute.
    if (Kernel::IsInternetConnection() && !_adsInstances.empty() && now - _lastTimeFailed > kNoAdRecordGap &&
        now - _lastTimeShowInters > kNoAdRecordGap) {
      std::make_shared<CustomVessaLog>("show_interstitial_fail_no_ads", Vessa::LogParameters{})->Post(true, 0);
      _lastTimeFailed = now;
    }
  }
  return source;
}

// All gaps that apply must have passed. With a common gap of 30, an interstitial at 75 blocks
// another at 100, because 25 < 30; the rewarded gap is measured from the last video in the same
// way.
bool AdsManager::CheckConditionTimeGap(int level, bool isOnFocus) {
  double now = GameNow();
  int common = ByLevel(RemoteConfigKey::by_level_condition_inter_common_time_gap, level, 0);
  if (now - _lastTimeShowInters < common) return false;
  int rw = ByLevel(RemoteConfigKey::by_level_condition_inter_rw_time_gap, level, 0);
  if (now - _lastTimeShowRewardAds < rw) return false;
  // The single interstitial gap is a fallback for when neither newer gap is set. A rewarded gap of
  // 20 with a common gap of 0 already switches it off.
  if (common == 0 && rw == 0) {
    int gap = ByLevel(RemoteConfigKey::by_level_condition_interstitial_time_gap, level,
                      static_cast<int>(RemoteConfigHelper::GetValueInt(RemoteConfigKey::interstitial_time_gap, 0)));
    if (now - _lastTimeShowInters < gap) return false;
  }
  if (isOnFocus)
    return now - _lastTimeShowOnFocusInter >=
           ByLevel(RemoteConfigKey::by_level_condition_ads_on_focus_time_gap, level,
                   static_cast<int>(RemoteConfigHelper::GetValueInt(RemoteConfigKey::ads_on_focus_time_gap, 0)));
  // On-focus and in-game ads keep separate clocks, so this last gap looks at the previous ad of
  // the same kind.
  return now - _lastTimeShowInGameInter >= ByLevel(RemoteConfigKey::by_level_condition_ads_ingame_time_gap, level, 0);
}

AdsInstance* AdsManager::GetInterstitialAds() {
  if (_readyAdsInstances.empty()) LogError("Vessa no AdsIntance initialized");
  // The first ready source in reporting order wins; an empty list logs an error and ends in null.
  for (auto* s : _readyAdsInstances)
    if (s->IsInterstitialReady()) {
      Log("ads ready:" + s->gameObject().name());
      return s;
    }
  return nullptr;
}

// Looks through the open scenes for a transition that has not registered yet. The caller reads
// Instance again afterwards and shows the ad directly if it is still null.
void AdsManager::CheckLoadLoadingTransition() {
  if (LoadingTransition::Instance) return;
  for (auto& scene : engine().scenes())
    for (Transform* root : scene->roots())
      if (auto* t = root->gameObject().GetComponentInChildren<LoadingTransition>(true)) {
        t->CheckRegister();
        return;
      }
}

Routine AdsManager::IeShowInterInTransition(std::shared_ptr<VessaLogShowInterstitial> log, AdsInstance* source,
                                            std::function<void()> nextGame, bool isOnFocus, int loadingIndex) {
  // The continuation is stored before the first wait, so StartCallbackInter has it whenever the ad
  // closes. The source was chosen before the transition and is kept as a plain pointer across it,
  // so it must stay alive.
  callbackInter = std::move(nextGame);
  waitCallbackInter.reset();
  co_await LoadingTransition::Instance->LoadingIn(loadingIndex, false);
  ShowInters(log, isOnFocus, source);
  co_await Seconds(timeOutInter);
  // Acts as a timeout: if the continuation was already started for this ad, the call does nothing;
  // otherwise the game goes on after timeOutInter seconds.
  StartCallbackInter();
}

void AdsManager::ShowInters(const std::shared_ptr<VessaLogShowInterstitial>& log, bool isOnFocus, AdsInstance* source) {
  source->ShowInterstitial(isOnFocus);
  double now = GameNow();
  // Stamped when the show is requested, without waiting for the ad to appear. The shared time
  // moves for both kinds, and the next line moves the one for this kind.
  _lastTimeShowInters = now;
  (isOnFocus ? _lastTimeShowOnFocusInter : _lastTimeShowInGameInter) = now;
  auto screen = std::make_shared<VessaLogScreenView>();
  screen->screen_name = EnumName(ParameterValue::IntersAds);
  screen->saveLastScreen = false;
  screen->Post(false, 0);
  onInterstitialShow.Invoke(true);
  log->Post(false, 0);
  Kernel::LogAppFlyer("af_ad_view", {LogParameter("af_adrev_ad_type", "show_interstitial")});
  Kernel::LogAppFlyer("show_interstitial");
  UIDebugLog::Log("ShowInterstitial invoked", false, LogType::Ads);
  showInterCount.SetValue(showInterCount.Value() + 1);
}

void AdsManager::StartCallbackInter() {
  // A set id means the continuation was already started for this ad, so a close and the timeout
  // together run it once.
  if (waitCallbackInter) return;
  waitCallbackInter = Run(WaitCallback());
}

Routine AdsManager::WaitCallback() {
  co_await EndOfFrame();
  // A local copy keeps this continuation intact if another interstitial replaces callbackInter
  // while the transition opens.
  auto callback = callbackInter;
  if (LoadingTransition::Instance)
    co_await LoadingTransition::Instance->LoadingOut(callback);
  else if (callback)
    callback();
}

// ---- Rewarded videos ----

void AdsManager::SetRewardedLogName(const std::shared_ptr<VessaLogVideoRewarded>& log) {
  // A null log leaves the previous placement name in force.
  if (log) VessaAnalyticTracker::RewardedLogPlacement = log->placement;
}

void AdsManager::ShowVideoAds(std::function<void()> rewardedAction, std::shared_ptr<VessaLogVideoRewarded> log) {
  SetRewardedLogName(log);
  TimeStartVideo = static_cast<float>(RealNow());
  _videoLog = log;
  // Kept until the source reports the reward, and replaced by the next request. If no source is
  // ready the function ends without showing anything or calling the action.
  _rewardedAction = std::move(rewardedAction);
  for (auto* s : _readyAdsInstances) {
    if (!s->IsVideoAdsReady()) continue;
    s->ShowVideoAds();
    // Blocks interstitials while set. The time on the next line feeds the rewarded gap in
    // CheckConditionTimeGap.
    VideoOpened = true;
    _lastTimeShowRewardAds = GameNow();
    Kernel::LogStartVideo(VessaAnalyticTracker::RewardedLogPlacement);
    auto screen = std::make_shared<VessaLogScreenView>();
    screen->screen_name = EnumName(ParameterValue::RewardedAds);
    screen->saveLastScreen = false;
    screen->Post(false, 0);
    return;
  }
}

void AdsManager::ShowVideoAds(std::function<void()> rewardedAction, const std::string& placementName,
                              const std::vector<LogParameter>& logs) {
  (void)logs;
  auto log = std::make_shared<VessaLogVideoRewarded>();
  log->placement = placementName;
  ShowVideoAds(std::move(rewardedAction), log);
}

void AdsManager::OnVideoFinishHandler() {
  if (_rewardedAction) _rewardedAction();
  if (_videoLog) _videoLog->Post(false, 0);
  isVideoReady = IsVideoAdsReady();
  Kernel::LogAppFlyer("video_rewarded");
  Kernel::LogAppFlyer("af_ad_view", {LogParameter("af_adrev_ad_type", "video_rewarded")});
}

void AdsManager::OnVideoLoadedChangedHandler(bool ready) {
  (void)ready;
  // The argument speaks for one source; the field covers them all, so it is worked out again from
  // the ready list.
  isVideoReady = IsVideoAdsReady();
}

// ---- Return from the background ----

void AdsManager::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) engine().SetTimeScale(1);
  UIDebugLog::Log0("OnApplicationFocus " + Flag(hasFocus), false, LogType::Service);
  if (GameNow() - startTime_ > kConsentRetryAfter) LoadGdpr();
  if (!hasFocus) {
    _lastOutFocusTime = engine().clock().Now();
    _applicationOutTime = RealNow();
    return;
  }
  if (!Initialized()) return;
  auto say = [](const std::string& t) { UIDebugLog::Log(t, false, LogType::Ads); };
  if (RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::turn_off_focus_ads, false)) {
    say("RemoteConfigKey.turn_off_focus_ads.GetValueBoolean()True");
    // On-focus ads are off, but the grace still has to run down, since it blocks in-game
    // interstitials too.
    if (AppLeaving() > 0 && !countingDown) Run(WaitForShopClosed());
    return;
  }
  // Measured on the wall clock, while the window below uses the engine's real time. With a limit
  // of 300, an absence of 301 seconds requests fresh ads and skips the interstitial.
  double away = engine().clock().Now() - _lastOutFocusTime;
  if (FireBaseLink::FireBaseRemoteReady &&
      away > static_cast<double>(RemoteConfigHelper::GetValueInt(RemoteConfigKey::seconds_to_dispose_ads, 0))) {
    ClearAds();
    AppLeaving() = 0;
    say("Show inters fail :Dispose all ads");
    return;
  }
  if (!Kernel::IsReady()) {
    AppLeaving() = 0;
    say("Show inters fail : Kernel not ready");
    return;
  }
  if (GameNow() - startTime_ < kEarliestOnFocus) {
    AppLeaving() = 0;
    say("Show inters fail : Time too soon < 3s");
    return;
  }
  if (!OnApplicationFocusValid()) {
    say("Show inters fail : OnApplicationFocusValid is False");
    return;
  }
  // Counted from the later of losing focus and pausing, since both write the field. With the
  // default minimum of 10, an absence of 8 seconds is too short, 600 passes, and 1801 is too long.
  double out = RealNow() - _applicationOutTime;
  if (out > kMaxAway) {
    say("Show inters fail : _applicationOutTime too long");
    _applicationOutTime = RealNow();
    AppLeaving() = 0;
    return;
  }
  if (out < static_cast<double>(RemoteConfigHelper::GetValueInt(RemoteConfigKey::min_seconds_out_focus, 10))) {
    AppLeaving() = 0;
    say("Show inters fail : _applicationOutTime too short");
    return;
  }
  Run(DelayedCall(0.1f, [this] { ShowIntersOnFocus(); }));
}

void AdsManager::OnApplicationPause(bool paused) {
  UIDebugLog::Log0("OnApplicationPause " + Flag(paused), false, LogType::Service);
  if (paused) _applicationOutTime = RealNow();
}

void AdsManager::ShowIntersOnFocus() {
  auto log = VessaLogCreator::CreateDefaultLogInterstitial("on_focus");
  // The usual interstitial rules still apply, so a leave grace or an open banner refuses this
  // attempt. Both start to clear below, after the attempt, so they cover this return and then
  // expire.
  bool shown = ShowInterstitial(log, true, inFocusIntersLevelCondition, nullptr, 0);
  if (!shown && OnInterstitialAdsNotShow) OnInterstitialAdsNotShow(true);
  if (AppLeaving() > 0 && !countingDown) Run(WaitForShopClosed());
  if (BannerOpened) Run(WaitForFlagFalse(&BannerOpened));
}

}  // namespace oj
