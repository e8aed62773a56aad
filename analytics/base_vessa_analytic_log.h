#pragma once
// A typed analytics record: an event name and an ordered parameter list, posted through one
// path. While the analytics platform is not ready a posted record waits in a process-wide queue
// and is posted again later (VessaTrackingHelper::TryToPostQueues).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/log_parameter.h"

namespace oj {

class BaseVessaAnalyticLog : public std::enable_shared_from_this<BaseVessaAnalyticLog> {
 public:
  virtual ~BaseVessaAnalyticLog() = default;

  // Builds the record's own parameters in send order; may have side effects (counters,
  // preferences, user properties). An absent list posts as an empty one.
  virtual std::optional<Vessa::LogParameters> GetParameters() = 0;
  virtual std::string EventName() const = 0;
  // logAf: also send an attribution copy. debugLog: 0 no echo, 1 console and publisher log,
  // 2 the same with the log entry forced. A record waits in the queue only when it is held by a
  // shared pointer (records are made with std::make_shared).
  virtual void Post(bool logAf, int debugLog);
  virtual void LogAf(const Vessa::LogParameters& list);

  // Parameters sent after the record's own; returns the record for chaining.
  BaseVessaAnalyticLog& SetExtraParameter(Vessa::LogParameters extra) {
    _extra = std::move(extra);
    return *this;
  }
  static void OnScreenLog(const std::string& eventName, const Vessa::LogParameters& list);
  static network_connect_type GetConnectionType();
  static bool IsInternetConnection();

  // The on-screen SDK log window, when the developer tools have one open.
  static inline std::function<void(const std::string&)> onScreenLogWindow;

  bool PostAf = false;  // the attribution choice of a record waiting in the queue

 protected:
  std::optional<Vessa::LogParameters> _extra;
};

// A record with a given name and parameters.
class CustomVessaLog : public BaseVessaAnalyticLog {
 public:
  CustomVessaLog(std::string name, Vessa::LogParameters logs) : _name(std::move(name)), _logs(std::move(logs)) {}
  CustomVessaLog(vessa_log_enum name, Vessa::LogParameters logs) : CustomVessaLog(EnumName(name), std::move(logs)) {}
  std::optional<Vessa::LogParameters> GetParameters() override { return _logs; }
  std::string EventName() const override { return _name; }

 private:
  std::string _name;
  Vessa::LogParameters _logs;
};

// A record that goes to the attribution platform only.
class BaseVessaAnalyticLogAppflyer {
 public:
  virtual ~BaseVessaAnalyticLogAppflyer() = default;
  virtual std::vector<std::pair<std::string, std::string>> GetParameters() = 0;
  virtual std::string EventName() const = 0;
  void Post();
};

}  // namespace oj
