#pragma once
// The analytics platform's kernel service: starts the platform after its dependency check,
// switches collection on, hands remote configuration its defaults and first fetch, reads the
// installation and analytics instance ids, listens to push messaging, and is the one door to
// typed events, user properties and crash reports. On the very first launch it can hold the
// kernel's readiness back for a moment while remote configuration arrives.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analytics/analytic_enums.h"
#include "analytics/custom_get_tracking_script.h"
#include "kernel/base_service.h"
#include "kernel/player_prefs.h"
#include "kernel/remote_config_controller.h"
#include "kernel/service_links.h"
#include "platform/services/analytics_sdk.h"

namespace oj {

class FireBaseController : public BaseService, public FireBaseLink {
 public:
  DESCRIBE(FireBaseController, BaseService,
           Optional(customTrackingScript, waitFirstTime, timeWait, remoteConfigController))

  // ---- Process-wide state ----
  static inline platform::DependencyStatus dependencyStatus = platform::DependencyStatus::UnavailableOther;
  static inline bool DependencyStatusAvailable = false;
  static int UserPropertyLevel() { return Prefs::GetInt("user_property_level", 0); }
  static void SetUserPropertyLevel(int v) { Prefs::SetInt("user_property_level", v); }
  static std::string UserPropertyMode() { return Prefs::GetString("user_property_mode", "classic"); }
  static void SetUserPropertyMode(const std::string& v) { Prefs::SetString("user_property_mode", v); }
  // The user-property write every record uses; guarded like the instance's.
  static void SetUserPropertyGuarded(const std::string& property, const std::string& value);
  // Clears the run's values (tests).
  static void ResetForNewRun();

  void ForceInit() override;
  void Register() override;

  // Defaults a derived controller supplies to remote configuration; none here.
  virtual const std::map<std::string, platform::RemoteDefault>* defaultConfig() { return nullptr; }
  virtual void OnRemoteFetched() {}
  virtual void InitializeFirebase();

  // ---- Typed events; none of them queues ----
  void LogEvent(EventNameEnum eventName);
  void LogEvent(const std::string& eventName) override;
  void LogEventName(const std::string& eventName);
  void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue);
  void LogEvent(const std::string& eventName, const std::string& paramName, int paramValue);
  void LogEvent(const std::string& eventName, const std::string& paramName, float paramValue);
  void LogEvent(const std::string& eventName, const platform::AnalyticsParam& parameter);
  void LogEvent(const std::string& eventName, const std::vector<platform::AnalyticsParam>& parameters);
  void LogEvent(EventNameEnum eventName, const std::vector<LogParameter>& parameters);
  void LogEvent(const std::string& eventName, const std::vector<LogParameter>& parameters) override;
  // Sends nothing at all when the platform is not available.
  void LogEvent(const std::string& eventName, const LogParameter& parameter);
  void SetUserProperty(const std::string& property, const std::string& value) override;
  void SetScreenView(const std::string& screenName, const std::string& screenClass);
  void SetUserLevel(int level, const std::string& mode);
  void EventEarnVirtualCurrency(const std::string& currency, int amount, const std::string& placement);
  void EventSpendVirtualCurrency(const std::string& itemName, int amount, const std::string& currency,
                                 const std::string& placement);
  void EventLevelUp(const std::string& character, int level);
  void LogFirebaseRevenue(AdsPlatform platform, const std::string& adNetwork, double revenue,
                          const std::string& precision, const std::string& adType, const std::string& currencyCode);
  void LogCrash(const std::string& text);
  void LogCrashException(const std::string& exception);
  std::vector<LogParameter> GetAdmobParameter(int step, const std::vector<LogParameter>& input, AdTypeLog adType);

  // ---- Messaging ----
  void EnableNotifications();
  void DisableNotification();
  bool IsNotificationDisable() const { return disableNoti.BoolValue(); }

  // ---- The kernel's door ----
  SharedRemoteConfigController* RemoteConfig() override { return remoteConfigController.get(); }
  std::string AnalyticsInstanceId() const override { return analyticsInstanceId_; }
  std::string FirebaseInstanceId() const override { return firebaseInstanceId_; }
  void ReportNonFatal(const std::string& error) override { LogCrashException(error); }
  // The analytics platform converted from the kernel's parameter kind (a flag as "True"/"False").
  static platform::AnalyticsParam ToParam(const LogParameter& p);

  Ref<CustomGetTrackingScript> customTrackingScript;
  bool waitFirstTime = false;
  float timeWait = 4;  // seconds of game time the first launch may hold readiness back
  Ref<RemoteConfigController> remoteConfigController;
  PlayerPrefInt firstTime{"first_time_check_remote"};
  PlayerPrefInt disableNoti{"disableNoti"};
  std::string DefaultTopic = "game";

 protected:
  void OnDestroy() override;

 private:
  static bool Guard(bool withBlank);
  static bool LogTaskCompletion(platform::TaskStatus status, const std::string& error, const std::string& operation);
  void OnDependencies(platform::DependencyStatus status);
  void OnRemoteReady(bool ok);
  void OnTokenReceived(const std::string& token);
  Routine HoldFirstLaunch();
  Routine RepostQueue();
  Routine NextFrameThenFetched();

  std::string firebaseInstanceId_;
  std::string analyticsInstanceId_;
  bool remoteReadyHandled_ = false;
  // Tokens raised by the switch-off sequence itself are not answered, or it would repeat.
  int switchOffTokens_ = 0;
};

}  // namespace oj
