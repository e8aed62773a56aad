#include "platform/services/sdks.h"

#include "platform/storage/bounded_json.h"
#include "platform/storage/file_io.h"

namespace oj::platform {
namespace {

struct Registry {
  std::unique_ptr<LocalSdks> local = std::make_unique<LocalSdks>();
  std::unique_ptr<MediationSdk> mediation;
  std::unique_ptr<AnalyticsSdk> analytics;
  std::unique_ptr<AttributionSdk> attribution;
  OrderedJson settings = OrderedJson::object();
  std::string folder;
};

Registry& R() {
  static Registry r;
  return r;
}

// "adFill": the formats that fill, joined by ",".
// services.json is a few hundred bytes; one past this is not read.
constexpr std::size_t kMaxSettingsBytes = std::size_t{1} << 20;

// Without a text "adFill" only rewarded ads fill. A text replaces that default instead of adding
// to it: "banner, mrec" drops the space and yields the pieces "banner" and "mrec", so rewarded no
// longer fills unless it is listed too.
void ApplyFill(LocalMediation& m, const OrderedJson& settings) {
  std::set<AdFormat> fill = {AdFormat::Rewarded};
  auto f = settings.find("adFill");
  if (f != settings.end() && f->is_string()) {
    fill.clear();
    std::string text = f->get<std::string>(), piece;
    // Runs one step past the last character so that the final piece, which has no comma after it,
    // is also looked up. Pieces that name no format are skipped.
    for (size_t i = 0; i <= text.size(); ++i) {
      if (i == text.size() || text[i] == ',') {
        if (auto fmt = AdFormatFromKey(piece)) fill.insert(*fmt);
        piece.clear();
      } else if (text[i] != ' ') {
        piece += text[i];
      }
    }
  }
  m.SetFill(fill);
}

}  // namespace

// The choice is made on each call, so fetch the reference anew after Install or Reset, since
// either can destroy the object behind it.
MediationSdk& Sdks::Mediation() { return R().mediation ? *R().mediation : R().local->mediation; }
AnalyticsSdk& Sdks::Analytics() { return R().analytics ? *R().analytics : R().local->analytics; }
CrashReportsSdk& Sdks::CrashReports() { return R().local->crashReports; }
InstallationsSdk& Sdks::Installations() { return R().local->installations; }
MessagingSdk& Sdks::Messaging() { return R().local->messaging; }
AttributionSdk& Sdks::Attribution() { return R().attribution ? *R().attribution : R().local->attribution; }
SocialLoginSdk& Sdks::SocialLogin() { return R().local->socialLogin; }
ReviewSdk& Sdks::Review() { return R().local->review; }
LocalSdks& Sdks::Local() { return *R().local; }
const std::string& Sdks::folder() { return R().folder; }

void Sdks::Reset() {
  Registry& r = R();
  r.local = std::make_unique<LocalSdks>();
  r.mediation.reset();
  r.analytics.reset();
  r.attribution.reset();
  r.settings = OrderedJson::object();
  r.folder.clear();
}

bool Sdks::ApplySettings(const std::string& jsonText) {
  auto j = ParseBoundedJson<OrderedJson>(jsonText, nullptr, {kMaxSettingsBytes, 16});
  // Returns before anything is touched, so text that fails to parse leaves the earlier settings in
  // force.
  if (!j || !j->is_object()) return false;
  // Replaces the settings whole, without merging: a key missing from the new text goes back to its
  // fallback.
  R().settings = std::move(*j);
  ApplyFill(R().local->mediation, R().settings);
  return true;
}

void Sdks::Open(const std::string& folder, std::function<void(const std::string&)> log) {
  Registry& r = R();
  r.folder = folder;
  // Journals are opened before the settings are applied. If the file cannot be read, nothing is
  // logged and the current settings stay.
  r.local->ForEach([&](StandIn& s) { s.journal().Open(folder); });
  // The settings reader warns about a services.json that cannot be used; here it only means the
  // services keep their defaults.
  if (auto text = ReadFile(folder + "/services.json", kMaxSettingsBytes)) {
    if (!ApplySettings(*text) && log) log("services.json is not a JSON object; the services use their defaults");
  }
}

std::string Sdks::Setting(const std::string& key, const std::string& fallback) {
  auto& s = R().settings;
  auto v = s.find(key);
  // Values are not converted: a number or boolean under the key gives the fallback, just like a
  // missing key.
  if (v == s.end() || !v->is_string()) return fallback;
  return v->get<std::string>();
}

void Sdks::Poll(double realSeconds) {
  // Installed SDKs get no call from here; they have to deliver their own answers.
  R().local->ForEach([&](StandIn& s) { s.Poll(realSeconds); });
}

void Sdks::Install(std::unique_ptr<MediationSdk> sdk) { R().mediation = std::move(sdk); }
void Sdks::Install(std::unique_ptr<AnalyticsSdk> sdk) { R().analytics = std::move(sdk); }
void Sdks::Install(std::unique_ptr<AttributionSdk> sdk) { R().attribution = std::move(sdk); }

}  // namespace oj::platform
