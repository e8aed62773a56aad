#pragma once
// The outside services the game talks to, each behind its interface. Until a real SDK is
// installed, each is a local stand-in that journals its calls in the data folder and answers on
// a later host frame. The host calls Poll once a frame, also while the game is suspended.
#include <functional>
#include <memory>
#include <string>

#include "platform/services/analytics_sdk.h"
#include "platform/services/attribution_sdk.h"
#include "platform/services/mediation_sdk.h"
#include "platform/services/review_sdk.h"

namespace oj::platform {

struct LocalSdks {
  LocalMediation mediation;
  LocalAnalytics analytics;
  LocalCrashReports crashReports;
  LocalInstallations installations;
  LocalMessaging messaging;
  LocalAttribution attribution;
  LocalSocialLogin socialLogin;
  LocalReview review;

  template <class F>
  void ForEach(F&& f) {
    f(static_cast<StandIn&>(mediation));
    f(static_cast<StandIn&>(analytics));
    f(static_cast<StandIn&>(crashReports));
    f(static_cast<StandIn&>(installations));
    f(static_cast<StandIn&>(messaging));
    f(static_cast<StandIn&>(attribution));
    f(static_cast<StandIn&>(socialLogin));
    f(static_cast<StandIn&>(review));
  }
};

class Sdks {
 public:
  static MediationSdk& Mediation();
  static AnalyticsSdk& Analytics();
  static CrashReportsSdk& CrashReports();
  static InstallationsSdk& Installations();
  static MessagingSdk& Messaging();
  static AttributionSdk& Attribution();
  static SocialLoginSdk& SocialLogin();
  static ReviewSdk& Review();

  // The stand-ins (also when a real SDK replaces one of them).
  static LocalSdks& Local();

  // Journals go to `folder`/journal/ from now on, and `folder`/services.json, when present,
  // gives the settings (see docs/services.md). A malformed file is reported through `log` and
  // ignored.
  static void Open(const std::string& folder, std::function<void(const std::string&)> log = {});
  // Fresh stand-ins in memory with default settings (tests).
  static void Reset();
  // Applies settings given as JSON text (the content of services.json); false when malformed.
  static bool ApplySettings(const std::string& jsonText);
  // A text setting of services.json, or the fallback.
  static std::string Setting(const std::string& key, const std::string& fallback = {});
  static const std::string& folder();

  static void Poll(double realSeconds);

  // A real SDK in place of a stand-in.
  static void Install(std::unique_ptr<MediationSdk> sdk);
  static void Install(std::unique_ptr<AnalyticsSdk> sdk);
  static void Install(std::unique_ptr<AttributionSdk> sdk);
};

}  // namespace oj::platform
