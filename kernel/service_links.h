#pragma once
// What the kernel needs of the floors above it. The analytics, ads and diagnostics services
// implement these interfaces (a service is found by the first filed service that implements
// one); the kernel skips a call when nothing implements it, so it runs with no services at all.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/prefs.h"
#include "kernel/log_parameter.h"

namespace oj {

class Component;
class GameObject;
class SharedRemoteConfigController;

// The Firebase service: analytics events, user properties, the remote configuration it drives,
// its instance ids and non-fatal error reports.
class FireBaseLink {
 public:
  virtual ~FireBaseLink() = default;

  // Set by the fetch cycle on the first successful fetch of the run and never cleared.
  static inline bool FireBaseRemoteReady = false;
  // The preference "user_property_level" (0 when absent).
  static int UserPropertyLevel() { return Prefs::GetInt("user_property_level", 0); }

  virtual void LogEvent(const std::string& eventName) = 0;
  virtual void LogEvent(const std::string& eventName, const std::vector<LogParameter>& parameters) = 0;
  virtual void SetUserProperty(const std::string& property, const std::string& value) = 0;
  // The remote-configuration component the service holds, or null.
  virtual SharedRemoteConfigController* RemoteConfig() = 0;
  // Filled asynchronously after the service starts; empty until then.
  virtual std::string AnalyticsInstanceId() const = 0;
  virtual std::string FirebaseInstanceId() const = 0;
  // A non-fatal error for the crash reports.
  virtual void ReportNonFatal(const std::string& error) = 0;
};

// The attribution service.
class AppFlyerLink {
 public:
  virtual ~AppFlyerLink() = default;
  virtual void SendEvent(const std::string& eventName, const std::map<std::string, std::string>& eventValues) = 0;
  // The app's own user id for attribution (made and stored on first use).
  virtual std::string CustomerUserId() = 0;
  // The attribution SDK's device id.
  virtual std::string GetUserId() = 0;
};

// The ads service.
class AdsLink {
 public:
  virtual ~AdsLink() = default;
  // Lets the banner show again and decides at once whether it does.
  virtual void StartEnableBanner() = 0;
};

// The developer tools: two on-screen log windows and the SDK inspector.
class DiagnosticsLink {
 public:
  enum class Window { SdkLog, UiLog };
  virtual ~DiagnosticsLink() = default;
  // The live window of that kind, or null.
  virtual Component* LiveWindow(Window kind) = 0;
  // Adds a window of that kind to the object.
  virtual Component* AddWindow(Window kind, GameObject& object) = 0;
  virtual void MarkShown(Window kind, Component& window) = 0;
  virtual void ShowSdkInfo() = 0;

  // Set once by the diagnostics floor; null when the build has no developer tools.
  static void Install(std::shared_ptr<DiagnosticsLink> link) { installed_ = std::move(link); }
  static DiagnosticsLink* Installed() { return installed_.get(); }

 private:
  static inline std::shared_ptr<DiagnosticsLink> installed_;
};

// Analytics records that publisher services post; the analytics floor fills them.
struct RecordLinks {
  // Posts the "download_level_data" record with its phase and map id (Firebase only).
  static inline std::function<void(const std::string& phase, const std::string& mapId)> postDownloadLevelData;
};

}  // namespace oj
