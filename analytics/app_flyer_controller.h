#pragma once
// The attribution platform's kernel service: starts the platform with the install's customer
// user id, hands that id to analytics and crash reports once analytics is ready, and turns the
// install's conversion data into one event per install and a small set of user properties that
// is sent again whenever it changes.
#include <map>
#include <string>
#include <vector>

#include "kernel/base_service.h"
#include "kernel/service_links.h"
#include "platform/services/analytics_sdk.h"
#include "platform/services/attribution_sdk.h"

namespace oj {

// An ordered text map kept as two parallel lists.
class DictStringString2 {
 public:
  virtual ~DictStringString2() = default;
  virtual bool Exist(const std::string& key) const;
  virtual std::string Get(const std::string& key) const;
  virtual void Set(const std::string& key, const std::string& value);
  int Count() const { return static_cast<int>(keys.size()); }
  std::string GetString() const;
  bool Equal(const DictStringString2& other) const;
  // {"keys":[...],"values":[...]}, compact.
  std::string ToJson() const;
  static DictStringString2 FromJson(const std::string& text);

  std::vector<std::string> keys;
  std::vector<std::string> values;
};

class AppFlyerController : public BaseService, public AppFlyerLink, public platform::ConversionListener {
 public:
  DESCRIBE(AppFlyerController, BaseService, Optional(appID_GP, appID_IOS, UWPAppID, isDebug, str1, str2),
           Calls(Initialize, Test1, Test2))

  struct Parameter {
    Parameter(std::string name, std::string value, int order)
        : order(order), log(name + "=" + value), Param{name, value} {}
    int order;
    std::string log;
    platform::AnalyticsParam Param;
  };

  struct Util {
    static constexpr const char* AUTO_ID_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static constexpr int AUTO_ID_LENGTH = 24;
    static std::string generateVessaULKUserID();
    static std::string _AutoId();
  };

  static std::string CustomerUserIdValue();
  static void SetCustomerUserId(const std::string& id);
  static bool ConversionLogged();
  static void SetConversionLogged(bool on);
  static std::string GetUserIdStatic();
  static int GetPrior(const std::string& key);

  void Register() override;
  void Initialize() { SetInitialized(true); }
  void ReloadGdprConsent();
  void SendEvent(const std::string& eventName, const std::map<std::string, std::string>& eventValues) override;
  void SendEvent(const std::string& eventName, const platform::TextPairs& eventValues);
  void SendEvent(const std::string& eventName) { SendEvent(eventName, platform::TextPairs{}); }
  std::string CustomerUserId() override { return CustomerUserIdValue(); }
  std::string GetUserId() override { return GetUserIdStatic(); }

  void onConversionDataSuccess(const std::string& conversionData) override;
  void onConversionDataFail(const std::string& error) override;
  void onAppOpenAttribution(const std::string& attributionData) override;
  void onAppOpenAttributionFailure(const std::string& error) override;
  void Test1() { onConversionDataSuccess(str1); }
  void Test2() { onConversionDataSuccess(str2); }

  // The developer key comes from the settings (services.json "attributionDevKey"), never from a
  // scene: it is a secret.
  std::string devKey;
  std::string appID_GP;
  std::string appID_IOS;
  std::string UWPAppID;
  bool isDebug = false;
  std::string str1, str2;
  std::vector<std::string> _updateProperty = {"media_source", "campaign_id", "campaign",   "af_adset_id", "af_adset",
                                              "af_ad_id",     "af_ad",       "af_channel", "af_cpi"};

 private:
  Routine HandOverUserId();
  Routine ConversionRoutine(std::string conversionData);
};

}  // namespace oj
