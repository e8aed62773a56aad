/*
 * Local versions of an install-attribution SDK and a social-login SDK, which journal their calls
 * and make up the answers. Calls are recorded through Write, and those with a result pass a
 * callback to Answer. Where a call can fail, ShouldFail is asked during the call and the outcome
 * travels in the callback; the listener and the hide hook are read only when the callback runs.
 */
#include "platform/services/attribution_sdk.h"

namespace oj::platform {

// An array of pairs rather than an object keeps the order and repeated keys: a=1, a=2 becomes
// [["a","1"],["a","2"]].
OrderedJson LocalAttribution::PairsToJson(const TextPairs& pairs) {
  OrderedJson list = OrderedJson::array();
  for (auto& [k, v] : pairs) list.push_back(OrderedJson::array({k, v}));
  return list;
}

void LocalAttribution::Init(const std::string& devKey, const std::string& appId, ConversionListener* listener) {
  // The key is a secret: only whether one was given goes into the journal.
  Write("init", {{"devKeySet", !devKey.empty()}, {"appId", appId}, {"listener", listener != nullptr}});
  // Not owned. Null is accepted, and Start then delivers nothing.
  listener_ = listener;
}

void LocalAttribution::SetConsentForGdprUser(bool dataUsage, bool adsPersonalization) {
  Write("setConsent", {{"gdprUser", true}, {"dataUsage", dataUsage}, {"adsPersonalization", adsPersonalization}});
}

// conversionJson is read on delivery, so a change made after Start but before the answer still
// counts.
void LocalAttribution::Start() {
  bool fail = ShouldFail("conversion");
  Write("start");
  Answer(
      [this, fail] {
        if (!listener_) return;
        if (fail)
          listener_->onConversionDataFail("conversion data unavailable");
        else
          listener_->onConversionDataSuccess(conversionJson);
      },
      0.5);
}

void LocalAttribution::SendEvent(const std::string& name, const TextPairs& values) {
  Write("sendEvent", {{"name", name}, {"values", PairsToJson(values)}});
}

void LocalAttribution::LogAdRevenue(const std::string& monetizationNetwork, MediationNetwork mediation,
                                    const std::string& currency, double revenue, const TextPairs& additional) {
  Write("logAdRevenue", {{"monetizationNetwork", monetizationNetwork},
                         {"mediationNetwork", static_cast<int>(mediation)},
                         {"currency", currency},
                         {"revenue", revenue},
                         {"additional", PairsToJson(additional)}});
}

void LocalAttribution::AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                             const TextPairs& parameters, bool go) {
  Write("attributeAndOpenStore",
        {{"appId", appId}, {"campaign", campaign}, {"parameters", PairsToJson(parameters)}, {"go", go}});
}

void LocalAttribution::RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                                    const TextPairs& parameters) {
  Write("crossPromoteImpression", {{"appId", appId}, {"campaign", campaign}, {"parameters", PairsToJson(parameters)}});
}

void LocalAttribution::SdkLog(const std::string& method, const std::string& text) {
  Write("sdkLog", {{"method", method}, {"text", text}});
}

void LocalSocialLogin::Init(std::function<void()> onInit, std::function<void(bool)> onHide) {
  bool fail = ShouldFail("init");
  Write("init");
  onHide_ = std::move(onHide);
  // onInit runs after a failed start too, so the caller has to look at IsInitialized, which is set
  // just before.
  Answer([this, onInit, fail] {
    initialized_ = !fail;
    if (onInit) onInit();
  });
}

void LocalSocialLogin::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                std::function<void()> onResult) {
  bool fail = ShouldFail("login");
  Write("logIn", {{"permissions", permissions}});
  // The login screen covers the game, then hands it back with the result.
  Answer([this] {
    if (onHide_) onHide_(false);
  });
  Answer(
      [this, onResult, fail] {
        // The state is set before the callbacks so that they can read it, and the game is
        // uncovered before the result arrives. A failed login also ends an earlier one.
        loggedIn_ = !fail;
        if (onHide_) onHide_(true);
        if (onResult) onResult();
      },
      0.5);
}

void LocalSocialLogin::LogOut() {
  Write("logOut");
  // Until this answer runs, IsLoggedIn and AccessToken still report the old login.
  Answer([this] { loggedIn_ = false; }, 0.1);
}

}  // namespace oj::platform
