/*
 * Gates analytics behind the platform's dependency check and forwards events, user properties and
 * ad revenue once it passes. Register starts the check; OnDependencies records the result, and on
 * success InitializeFirebase sends the opening events, lets queued records through, starts the
 * remote config fetch and asks for the instance ids. Most event methods go through Guard, which
 * drops the call and logs an error until then. The messaging half keeps the stored notification
 * switch and the push token in step, using a counter to tell its own token requests from tokens
 * that arrive unasked.
 */
#include "analytics/fire_base_controller.h"

#include "analytics/vessa_analytic_tracker.h"
#include "analytics/vessa_tracking_helper.h"
#include "engine/core/log.h"
#include "kernel/kernel.h"
#include "kernel/ui_debug_log.h"
#include "platform/services/sdks.h"

namespace oj {
namespace {

constexpr int kRepostTries = 5;
constexpr float kRepostGap = 5;  // seconds of game time between tries

std::string GameTimeText() { return Engine::HasCurrent() ? std::to_string(Engine::Current().time().time) : "0"; }

}  // namespace

// Puts the readiness flags back to their starting state, so Guard blocks events again and a
// first-launch hold waits for a new remote config result.
void FireBaseController::ResetForNewRun() {
  dependencyStatus = platform::DependencyStatus::UnavailableOther;
  DependencyStatusAvailable = false;
  FireBaseLink::FireBaseRemoteReady = false;
}

// Returns whether events may be sent and logs an error with the game time when they may not. The
// blank only changes that message: at time 12 it ends in "event12" or "event 12".
bool FireBaseController::Guard(bool withBlank) {
  if (DependencyStatusAvailable) return true;
  LogError(std::string("Firebase Not ready to log event") + (withBlank ? " " : "") + GameTimeText());
  return false;
}

void FireBaseController::SetUserPropertyGuarded(const std::string& property, const std::string& value) {
  if (Guard(false)) platform::Sdks::Analytics().SetUserProperty(property, value);
}

platform::AnalyticsParam FireBaseController::ToParam(const LogParameter& p) {
  switch (p.kind) {
    case LogParameter::Kind::Text:
      return {p.stringKey, p.stringValue};
    case LogParameter::Kind::Integer:
      return {p.stringKey, p.intValue};
    case LogParameter::Kind::Float:
      return {p.stringKey, p.floatValue};
    case LogParameter::Kind::Boolean:
      // Booleans travel as the words True and False, not as numbers, so reports have to match on
      // text.
      return {p.stringKey, std::string(p.boolValue ? "True" : "False")};
  }
  return {p.stringKey, p.stringValue};
}

// Holds start-up on the first launch only, and only with a connection, to give remote config time
// to arrive. The mark is stored before the connection is checked, so an offline first launch uses
// it up and the next launch is not held.
void FireBaseController::ForceInit() {
  BaseService::ForceInit();
  if (firstTime.BoolValue() || !waitFirstTime) return;
  firstTime.SetValue(1);
  if (Kernel::IsInternetConnection()) {
    SetInitialized(false);
    Run(HoldFirstLaunch());
  }
}

// Waits until remote config is ready or the summed frame times reach timeWait, whichever comes
// first, so a fetch that never answers cannot hold the start for good. With a timeWait of 1 and
// frames of 0.25 it gives up after four frames. A timeWait of zero skips the loop and leaves just
// the short pause.
Routine FireBaseController::HoldFirstLaunch() {
  float waited = 0;
  while (!FireBaseLink::FireBaseRemoteReady && waited < timeWait) {
    co_await NextFrame();
    waited += time().delta;
  }
  co_await Seconds(0.1f);
  SetInitialized(true);
}

void FireBaseController::Register() {
  BaseService::Register();
  // The service counts as initialized before the dependency check answers. Being initialized
  // therefore says nothing about whether events can be sent; DependencyStatusAvailable does.
  SetInitialized(true);
  platform::Sdks::Analytics().CheckAndFixDependencies([life = life(), this](platform::DependencyStatus s) {
    if (life->target) OnDependencies(s);
  });
  if (remoteConfigController) remoteConfigController->Ready.Action().Connect(this, &FireBaseController::OnRemoteReady);
}

void FireBaseController::OnDependencies(platform::DependencyStatus status) {
  dependencyStatus = status;
  Log(std::string("CheckAndFixDependenciesAsync ") + platform::DependencyStatusName(status));
  if (status != platform::DependencyStatus::Available) {
    DependencyStatusAvailable = false;
    LogError(std::string("Could not resolve all Fire base dependencies: ") + platform::DependencyStatusName(status));
  } else {
    // Has to be set before InitializeFirebase, whose first events pass through Guard and would be
    // dropped otherwise.
    DependencyStatusAvailable = true;
    InitializeFirebase();
  }
  // Started on either outcome of the check, not just on success.
  Run(RepostQueue());
}

// Tries the waiting records at about 5, 10, 15, 20 and 25 seconds after the dependency check
// answers, and stops at the first try that returns true. After the fifth try this routine does not
// come back to the queue.
Routine FireBaseController::RepostQueue() {
  for (int i = 0; i < kRepostTries; ++i) {
    co_await Seconds(kRepostGap);
    if (VessaTrackingHelper::TryToPostQueues()) co_return;
  }
}

void FireBaseController::InitializeFirebase() {
  platform::Sdks::Analytics().SetCollectionEnabled(true);
  LogEvent(EventNameEnum::app_loading);
  // A stored mark limits this event to one per set of saved preferences. It is written after the
  // event is sent, and Guard has already been opened by OnDependencies, so the mark is not spent
  // on a dropped event.
  if (Prefs::GetInt("my_first_open", 0) == 0) {
    LogEvent(std::string(EnumName(FireBaseDefaultEvent::my_first_open)));
    Prefs::SetInt("my_first_open", 1);
  }
  // From here BaseVessaAnalyticLog::Post sends records directly instead of queueing them.
  VessaAnalyticTracker::FirebaseReady = true;
  if (remoteConfigController) {
    remoteConfigController->SetDefaults(defaultConfig());
    remoteConfigController->FetchDataAsync(true);
  }
  auto life = this->life();
  // Both ids arrive later and are stored only when the task completed. Ad revenue logged before
  // the first answer carries whatever firebaseInstanceId_ held until then.
  platform::Sdks::Installations().GetId([this, life](const platform::TaskResult<std::string>& r) {
    if (!life->target || !LogTaskCompletion(r.status, r.errorMessage, "GetIdAsync")) return;
    firebaseInstanceId_ = r.value;
    SetUserProperty("fb_instance_id", r.value);
  });
  platform::Sdks::Analytics().GetAnalyticsInstanceId([this, life](const platform::TaskResult<std::string>& r) {
    if (!life->target || !LogTaskCompletion(r.status, r.errorMessage, "GetAnalyticsInstanceIdAsync")) return;
    analyticsInstanceId_ = r.value;
  });
  // With notifications switched off, neither messaging handler is installed during this
  // initialization.
  if (!disableNoti.BoolValue()) {
    platform::Sdks::Messaging().SetTokenReceived([this, life](const std::string& token) {
      if (life->target) OnTokenReceived(token);
    });
    // This handler captures nothing from the controller, so it needs no life check.
    platform::Sdks::Messaging().SetMessageReceived(
        [](const std::string& from) { Log("Received a new message from: " + from); });
  }
}

// True only for a completed task, so callers can use the result value after a single test.
// Canceled and faulted tasks are logged and give false.
bool FireBaseController::LogTaskCompletion(platform::TaskStatus status, const std::string& error,
                                           const std::string& operation) {
  switch (status) {
    case platform::TaskStatus::Canceled:
      Log(operation + " canceled.");
      return false;
    case platform::TaskStatus::Faulted:
      Log(operation + " encounted an error.");
      Log(error);
      return false;
    case platform::TaskStatus::Completed:
      Log(operation + " completed");
      return true;
  }
  return false;
}

// Acts on the first signal only and ignores its result, so a failed fetch leads to OnRemoteFetched
// just as a successful one does.
void FireBaseController::OnRemoteReady(bool ok) {
  (void)ok;
  if (remoteReadyHandled_) return;
  remoteReadyHandled_ = true;
  UIDebugLog::Log("FireBaseController initialized", false, LogType::Service);
  Run(NextFrameThenFetched());
  if (remoteConfigController) remoteConfigController->Ready.Destroy();
}

// The one-frame delay moves OnRemoteFetched out of the Ready signal's own call, which also
// destroys that signal.
Routine FireBaseController::NextFrameThenFetched() {
  co_await NextFrame();
  OnRemoteFetched();
}

// Empty handlers replace the ones set in InitializeFirebase, so the messaging platform stops
// calling into a destroyed controller.
void FireBaseController::OnDestroy() {
  platform::Sdks::Messaging().SetTokenReceived({});
  platform::Sdks::Messaging().SetMessageReceived({});
}

// ---- Events ----

void FireBaseController::LogEvent(EventNameEnum eventName) {
  if (Guard(true)) platform::Sdks::Analytics().LogEvent(EnumName(eventName), {});
}
void FireBaseController::LogEvent(const std::string& eventName) {
  if (!DependencyStatusAvailable) {
    // Called for its error message alone; the answer is already known to be false.
    Guard(true);
    return;
  }
  LogEventName(eventName);
}
void FireBaseController::LogEventName(const std::string& eventName) {
  if (Guard(false)) platform::Sdks::Analytics().LogEvent(eventName, {});
}
void FireBaseController::LogEvent(const std::string& eventName, const std::string& paramName,
                                  const std::string& paramValue) {
  if (Guard(true)) platform::Sdks::Analytics().LogEvent(eventName, {{paramName, paramValue}});
}
void FireBaseController::LogEvent(const std::string& eventName, const std::string& paramName, int paramValue) {
  // Widened because the analytics parameter stores whole numbers as 64-bit values.
  if (Guard(false)) platform::Sdks::Analytics().LogEvent(eventName, {{paramName, std::int64_t{paramValue}}});
}
void FireBaseController::LogEvent(const std::string& eventName, const std::string& paramName, float paramValue) {
  if (Guard(false)) platform::Sdks::Analytics().LogEvent(eventName, {{paramName, static_cast<double>(paramValue)}});
}
void FireBaseController::LogEvent(const std::string& eventName, const platform::AnalyticsParam& parameter) {
  if (Guard(false)) platform::Sdks::Analytics().LogEvent(eventName, {parameter});
}
void FireBaseController::LogEvent(const std::string& eventName,
                                  const std::vector<platform::AnalyticsParam>& parameters) {
  if (Guard(false)) platform::Sdks::Analytics().LogEvent(eventName, parameters);
}
void FireBaseController::LogEvent(EventNameEnum eventName, const std::vector<LogParameter>& parameters) {
  LogEvent(EnumName(eventName), parameters);
}
void FireBaseController::LogEvent(const std::string& eventName, const std::vector<LogParameter>& parameters) {
  // Checked before the conversion, so a blocked event costs no parameter building.
  if (!Guard(false)) return;
  std::vector<platform::AnalyticsParam> params;
  for (auto& p : parameters) params.push_back(ToParam(p));
  platform::Sdks::Analytics().LogEvent(eventName, params);
}
void FireBaseController::LogEvent(const std::string& eventName, const LogParameter& parameter) {
  // Unlike the list overload, this one drops the event without an error line while the platform is
  // not ready.
  if (DependencyStatusAvailable) platform::Sdks::Analytics().LogEvent(eventName, {ToParam(parameter)});
}
void FireBaseController::SetUserProperty(const std::string& property, const std::string& value) {
  SetUserPropertyGuarded(property, value);
}
void FireBaseController::SetScreenView(const std::string& screenName, const std::string& screenClass) {
  if (Guard(false))
    platform::Sdks::Analytics().LogEvent("screen_view", {{"screen_name", screenName}, {"screen_class", screenClass}});
}
void FireBaseController::SetUserLevel(int level, const std::string& mode) {
  SetUserPropertyLevel(level);
  SetUserPropertyMode(mode);
  SetUserPropertyGuarded("level", std::to_string(level));
}
void FireBaseController::EventEarnVirtualCurrency(const std::string& currency, int amount,
                                                  const std::string& placement) {
  if (Guard(false))
    platform::Sdks::Analytics().LogEvent(
        "earn_virtual_currency",
        {{"value", std::int64_t{amount}}, {"virtual_currency_name", currency}, {"placement", placement}});
}
void FireBaseController::EventSpendVirtualCurrency(const std::string& itemName, int amount, const std::string& currency,
                                                   const std::string& placement) {
  if (Guard(false))
    platform::Sdks::Analytics().LogEvent("spend_virtual_currency", {{"item_name", itemName},
                                                                    {"value", std::int64_t{amount}},
                                                                    {"virtual_currency_name", currency},
                                                                    {"placement", placement}});
}
void FireBaseController::EventLevelUp(const std::string& character, int level) {
  if (Guard(false))
    platform::Sdks::Analytics().LogEvent("level_up", {{"character", character}, {"level", std::int64_t{level}}});
}
void FireBaseController::LogFirebaseRevenue(AdsPlatform platform, const std::string& adNetwork, double revenue,
                                            const std::string& precision, const std::string& adType,
                                            const std::string& currencyCode) {
  if (!Guard(false)) return;
  // The placement follows the ad type: "app_open" shares the interstitial's log name, "banner"
  // names itself, and "rewarded" uses the rewarded placement. A type outside these four leaves it
  // empty, and the revenue is still logged.
  std::string placement;
  if (adType == "interstitial" || adType == "app_open")
    placement = VessaAnalyticTracker::InterstitialLogName;
  else if (adType == "banner")
    placement = "banner";
  else if (adType == "rewarded")
    placement = VessaAnalyticTracker::RewardedLogPlacement;
  VessaAnalyticTracker::LogFirebaseRevenue(platform, adNetwork, revenue, precision, adType, firebaseInstanceId_,
                                           placement, currencyCode);
}
// Crash notes do not pass through Guard, so they are forwarded even before the dependency check
// has succeeded.
void FireBaseController::LogCrash(const std::string& text) { platform::Sdks::CrashReports().Log(text); }
void FireBaseController::LogCrashException(const std::string& exception) {
  platform::Sdks::CrashReports().RecordException(exception);
}
// Lets the scene's script rewrite ad parameters; with no script set, the caller gets its own list
// back unchanged.
std::vector<LogParameter> FireBaseController::GetAdmobParameter(int step, const std::vector<LogParameter>& input,
                                                                AdTypeLog adType) {
  if (!customTrackingScript) return input;
  return customTrackingScript->GetAdmobLog(step, input, adType);
}

// ---- Messaging ----

void FireBaseController::EnableNotifications() {
  // Cleared before a token is requested, because OnTokenReceived treats a token that arrives while
  // the switch is off as a reason to run DisableNotification again.
  disableNoti.SetBoolValue(false);
  auto& m = platform::Sdks::Messaging();
  m.DeleteToken({});
  Log("FirebaseManager - Deleted Token");
  m.GetToken({});
  Log("FirebaseManager - Got New Token");
  m.Subscribe(DefaultTopic, {});
  Log("FirebaseManager - Subscribed To Topic - " + DefaultTopic);
}

// Stores the choice first, then replaces the token and leaves the default topic. The stored switch
// is what InitializeFirebase and OnTokenReceived read later.
void FireBaseController::DisableNotification() {
  disableNoti.SetBoolValue(true);
  auto& m = platform::Sdks::Messaging();
  m.DeleteToken({});
  Log("FirebaseManager - Deleted Token");
  // Raised before GetToken, so a token delivered during the request is already recognised as this
  // sequence's own. Without the count, that token would reach DisableNotification again, which
  // would request another one, and so on. Two switch-offs in a row make it 2, and each answer
  // takes one away.
  ++switchOffTokens_;
  auto life = this->life();
  m.GetToken([this, life](bool) {
    // The result is ignored, so a failed request also lowers the count; the test keeps it from
    // going below zero.
    if (life->target && switchOffTokens_ > 0) --switchOffTokens_;
  });
  Log("FirebaseManager - Got New Token");
  m.Unsubscribe(DefaultTopic, {});
  Log("FirebaseManager - UnSubscribed To Topic - " + DefaultTopic);
}

void FireBaseController::OnTokenReceived(const std::string& token) {
  (void)token;
  if (switchOffTokens_ > 0) return;  // the switch-off sequence's own new token
  // A token nobody here asked for, arriving while notifications are off, is thrown away by running
  // the whole switch-off again.
  if (disableNoti.BoolValue()) DisableNotification();
}

}  // namespace oj
