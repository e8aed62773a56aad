#pragma once
// The analytics platform: its dependency check, events with typed parameters, user properties,
// the user id and the analytics instance id.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/services/stand_in.h"
#include "platform/services/task_result.h"

namespace oj::platform {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailableOther
};
const char* DependencyStatusName(DependencyStatus s);

// One event parameter: text, 64-bit integer or double.
struct AnalyticsParam {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;
};

class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void SetCollectionEnabled(bool on) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void GetAnalyticsInstanceId(std::function<void(const TaskResult<std::string>&)> done) = 0;
};

class LocalAnalytics final : public AnalyticsSdk, public StandIn {
 public:
  LocalAnalytics() : StandIn("analytics") {}
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  void SetCollectionEnabled(bool on) override;
  void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void SetUserId(const std::string& id) override;
  void GetAnalyticsInstanceId(std::function<void(const TaskResult<std::string>&)> done) override;

  // The parameters of a journal entry as [name, value] with their JSON types.
  static OrderedJson ParamsToJson(const std::vector<AnalyticsParam>& params);
};

// Crash reports: log lines, the user id and non-fatal exceptions.
class CrashReportsSdk {
 public:
  virtual ~CrashReportsSdk() = default;
  virtual void Log(const std::string& text) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void RecordException(const std::string& what) = 0;
};

class LocalCrashReports final : public CrashReportsSdk, public StandIn {
 public:
  LocalCrashReports() : StandIn("crash_reports") {}
  void Log(const std::string& text) override { Write("log", {{"text", text}}); }
  void SetUserId(const std::string& id) override { Write("setUserId", {{"id", id}}); }
  void RecordException(const std::string& what) override { Write("recordException", {{"what", what}}); }
};

// The installation id of this install.
class InstallationsSdk {
 public:
  virtual ~InstallationsSdk() = default;
  virtual void GetId(std::function<void(const TaskResult<std::string>&)> done) = 0;
};

class LocalInstallations final : public InstallationsSdk, public StandIn {
 public:
  LocalInstallations() : StandIn("installations") {}
  void GetId(std::function<void(const TaskResult<std::string>&)> done) override;
  // The id the stand-in hands out (kept for the run).
  std::string id = "local-installation-0001";
};

// Push messaging: tokens, topics, and the token and message notices.
class MessagingSdk {
 public:
  virtual ~MessagingSdk() = default;
  using TokenHandler = std::function<void(const std::string& token)>;
  using MessageHandler = std::function<void(const std::string& from)>;
  virtual void SetTokenReceived(TokenHandler handler) = 0;
  virtual void SetMessageReceived(MessageHandler handler) = 0;
  virtual void DeleteToken(std::function<void(bool ok)> done) = 0;
  // Asks for a token; like the real service it also raises the token notice.
  virtual void GetToken(std::function<void(bool ok)> done) = 0;
  virtual void Subscribe(const std::string& topic, std::function<void(bool ok)> done) = 0;
  virtual void Unsubscribe(const std::string& topic, std::function<void(bool ok)> done) = 0;
};

class LocalMessaging final : public MessagingSdk, public StandIn {
 public:
  LocalMessaging() : StandIn("messaging") {}
  void SetTokenReceived(TokenHandler handler) override;
  void SetMessageReceived(MessageHandler handler) override;
  void DeleteToken(std::function<void(bool ok)> done) override;
  void GetToken(std::function<void(bool ok)> done) override;
  void Subscribe(const std::string& topic, std::function<void(bool ok)> done) override;
  void Unsubscribe(const std::string& topic, std::function<void(bool ok)> done) override;
  // Sends a message from `from` to the app on a later frame (developer tools, tests).
  void SimulateMessage(const std::string& from);

 private:
  TokenHandler onToken_;
  MessageHandler onMessage_;
  int tokens_ = 0;
};

}  // namespace oj::platform
