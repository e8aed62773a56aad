/*
 * Local implementations of the analytics, installations and messaging interfaces, which reach no
 * real service. Requests that take a callback share one pattern: ask ShouldFail for the outcome,
 * record the call with Write, then hand a closure to Answer that reports the result. Plain setters
 * and events are only written down. In messaging, the stored handlers link the calls, since
 * answers to GetToken and SimulateMessage look them up.
 */
#include "platform/services/analytics_sdk.h"

namespace oj::platform {

const char* DependencyStatusName(DependencyStatus s) {
  switch (s) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  // Reached only by a value that is none of the enumerators.
  return "UnavailableOther";
}

OrderedJson LocalAnalytics::ParamsToJson(const std::vector<AnalyticsParam>& params) {
  OrderedJson list = OrderedJson::array();
  for (auto& p : params) {
    OrderedJson v;
    // Assigns the alternative actually held, so each value keeps its own type: the integer 3 under
    // "level" becomes ["level", 3], not text.
    std::visit([&v](auto& x) { v = x; }, p.value);
    list.push_back(OrderedJson::array({p.name, v}));
  }
  return list;
}

void LocalAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  // The outcome is settled at the time of the call and captured by value, so the closure does not
  // ask again.
  bool fail = ShouldFail("dependencies");
  Write("checkDependencies");
  Answer([done, fail] { done(fail ? DependencyStatus::UnavailableMissing : DependencyStatus::Available); });
}

void LocalAnalytics::SetCollectionEnabled(bool on) { Write("setCollectionEnabled", {{"on", on}}); }

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) {
  Write("logEvent", {{"name", name}, {"params", ParamsToJson(params)}});
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  Write("setUserProperty", {{"name", name}, {"value", value}});
}

void LocalAnalytics::SetUserId(const std::string& id) { Write("setUserId", {{"id", id}}); }

// done is called without a check and so must not be empty, unlike the callbacks of the messaging
// methods.
void LocalAnalytics::GetAnalyticsInstanceId(std::function<void(const TaskResult<std::string>&)> done) {
  bool fail = ShouldFail("instanceId");
  Write("getAnalyticsInstanceId");
  Answer([done, fail] {
    TaskResult<std::string> r;
    if (fail) {
      r.status = TaskStatus::Faulted;
      r.errorCode = 1;
      r.errorMessage = "instance id unavailable";
    } else {
      r.value = "local-analytics-instance-0001";
    }
    done(r);
  });
}

void LocalInstallations::GetId(std::function<void(const TaskResult<std::string>&)> done) {
  bool fail = ShouldFail("getId");
  Write("getId");
  Answer([this, done, fail] {
    TaskResult<std::string> r;
    if (fail) {
      r.status = TaskStatus::Faulted;
      r.errorCode = 1;
      r.errorMessage = "installation id unavailable";
    } else {
      // Read through this when the answer runs, so a change to id after the request still shows,
      // and the object must outlive the answer.
      r.value = id;
    }
    done(r);
  });
}

void LocalMessaging::SetTokenReceived(TokenHandler handler) {
  // Written before the move, while handler still tells whether it was set; an empty handler
  // records false and switches the notice off.
  Write("setTokenReceived", {{"set", static_cast<bool>(handler)}});
  onToken_ = std::move(handler);
}

void LocalMessaging::SetMessageReceived(MessageHandler handler) {
  Write("setMessageReceived", {{"set", static_cast<bool>(handler)}});
  onMessage_ = std::move(handler);
}

void LocalMessaging::DeleteToken(std::function<void(bool ok)> done) {
  bool fail = ShouldFail("deleteToken");
  Write("deleteToken");
  Answer([done, fail] {
    if (done) done(!fail);
  });
}

void LocalMessaging::GetToken(std::function<void(bool ok)> done) {
  bool fail = ShouldFail("getToken");
  Write("getToken");  // the token itself is never written down
  Answer([this, done, fail] {
    // The token notice comes before done. onToken_ is looked up when the answer runs, so a handler
    // set after the request still counts. The number rises only when a token is handed out: the
    // first is "local-token-1", and DeleteToken does not restart it.
    if (!fail && onToken_) onToken_("local-token-" + std::to_string(++tokens_));
    if (done) done(!fail);
  });
}

void LocalMessaging::Subscribe(const std::string& topic, std::function<void(bool ok)> done) {
  bool fail = ShouldFail("subscribe");
  Write("subscribe", {{"topic", topic}});
  Answer([done, fail] {
    if (done) done(!fail);
  });
}

void LocalMessaging::Unsubscribe(const std::string& topic, std::function<void(bool ok)> done) {
  bool fail = ShouldFail("unsubscribe");
  Write("unsubscribe", {{"topic", topic}});
  Answer([done, fail] {
    if (done) done(!fail);
  });
}

void LocalMessaging::SimulateMessage(const std::string& from) {
  Answer([this, from] {
    // Written inside the answer, so the entry marks the delivery and not the request; it appears
    // even when no handler is set.
    Write("messageDelivered", {{"from", from}});
    if (onMessage_) onMessage_(from);
  });
}

}  // namespace oj::platform
