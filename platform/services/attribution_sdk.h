#pragma once
// The install-attribution platform: customer user id, start with a developer key and app id,
// consent, in-app events, ad-revenue records, cross-promotion, and conversion-data notices.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/stand_in.h"

namespace oj::platform {

// An ordered text-to-text map, as events and revenue records carry it.
using TextPairs = std::vector<std::pair<std::string, std::string>>;

class ConversionListener {
 public:
  virtual ~ConversionListener() = default;
  virtual void onConversionDataSuccess(const std::string& conversionJson) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& attributionJson) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

enum class MediationNetwork { GoogleAdMob = 1, IronSource = 2, ApplovinMax = 3 };

class AttributionSdk {
 public:
  virtual ~AttributionSdk() = default;
  virtual void SetCustomerUserId(const std::string& id) = 0;
  virtual void SetIsDebug(bool on) = 0;
  // The listener must outlive the SDK's use of it.
  virtual void Init(const std::string& devKey, const std::string& appId, ConversionListener* listener) = 0;
  virtual void SetConsentForGdprUser(bool dataUsage, bool adsPersonalization) = 0;
  virtual void Start() = 0;
  virtual void Stop(bool stop) = 0;
  virtual std::string GetDeviceId() = 0;
  virtual void SendEvent(const std::string& name, const TextPairs& values) = 0;
  virtual void LogAdRevenue(const std::string& monetizationNetwork, MediationNetwork mediation,
                            const std::string& currency, double revenue, const TextPairs& additional) = 0;
  // Attributes a cross-promotion click; with `go` the store page of the promoted app opens too.
  virtual void AttributeAndOpenStore(const std::string& appId, const std::string& campaign, const TextPairs& parameters,
                                     bool go) = 0;
  virtual void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                            const TextPairs& parameters) = 0;
  // The SDK's own log call for listener notices.
  virtual void SdkLog(const std::string& method, const std::string& text) = 0;
};

class LocalAttribution final : public AttributionSdk, public StandIn {
 public:
  LocalAttribution() : StandIn("attribution") {}
  void SetCustomerUserId(const std::string& id) override { Write("setCustomerUserId", {{"id", id}}); }
  void SetIsDebug(bool on) override { Write("setIsDebug", {{"on", on}}); }
  void Init(const std::string& devKey, const std::string& appId, ConversionListener* listener) override;
  void SetConsentForGdprUser(bool dataUsage, bool adsPersonalization) override;
  void Start() override;
  void Stop(bool stop) override { Write("stop", {{"stop", stop}}); }
  std::string GetDeviceId() override { return deviceId; }
  void SendEvent(const std::string& name, const TextPairs& values) override;
  void LogAdRevenue(const std::string& monetizationNetwork, MediationNetwork mediation, const std::string& currency,
                    double revenue, const TextPairs& additional) override;
  void AttributeAndOpenStore(const std::string& appId, const std::string& campaign, const TextPairs& parameters,
                             bool go) override;
  void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                    const TextPairs& parameters) override;
  void SdkLog(const std::string& method, const std::string& text) override;

  static OrderedJson PairsToJson(const TextPairs& pairs);

  // The conversion data a start delivers (an organic install unless a test changes it).
  std::string conversionJson = R"({"af_status":"Organic","af_message":"organic install","is_first_launch":true})";
  std::string deviceId = "local-attribution-device-0001";

 private:
  ConversionListener* listener_ = nullptr;
};

// The social platform's SDK: initialisation, app activation, login and logout.
class SocialLoginSdk {
 public:
  virtual ~SocialLoginSdk() = default;
  virtual bool IsInitialized() const = 0;
  // `onInit` when the start ends; `onHide(shown)` when the SDK covers or uncovers the game.
  virtual void Init(std::function<void()> onInit, std::function<void(bool gameShown)> onHide) = 0;
  virtual void ActivateApp() = 0;
  virtual bool IsLoggedIn() const = 0;
  // The current access token's text (empty when logged out). Never written down.
  virtual std::string AccessToken() const = 0;
  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                        std::function<void()> onResult) = 0;
  virtual void LogOut() = 0;
};

class LocalSocialLogin final : public SocialLoginSdk, public StandIn {
 public:
  LocalSocialLogin() : StandIn("social_login") {}
  bool IsInitialized() const override { return initialized_; }
  void Init(std::function<void()> onInit, std::function<void(bool gameShown)> onHide) override;
  void ActivateApp() override { Write("activateApp"); }
  bool IsLoggedIn() const override { return loggedIn_; }
  std::string AccessToken() const override { return loggedIn_ ? "local-access-token" : ""; }
  void LogInWithReadPermissions(const std::vector<std::string>& permissions, std::function<void()> onResult) override;
  void LogOut() override;

 private:
  bool initialized_ = false;
  bool loggedIn_ = false;
  std::function<void(bool)> onHide_;
};

}  // namespace oj::platform
