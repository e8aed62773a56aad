/*
 * Reads the force_update record, compares its version with the installed one and shows or leaves
 * hidden the prompt. Start hides the prompt and either runs CheckForceUpdate at once or connects
 * it to the remote configuration's signal. The parsed record stays in data, which the button
 * handlers use later to decide whether the player may go on. Parsing and comparison report bad
 * input by exception or empty result, and CheckForceUpdate turns both into a log entry.
 */
#include "kernel/force_update.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/log.h"
#include "kernel/device.h"
#include "kernel/remote_config_controller.h"
#include "kernel/remote_config_helper.h"
#include "kernel/service_links.h"
#include "kernel/service_settings.h"
#include "kernel/url_query.h"
#include "platform/storage/bounded_json.h"

namespace oj {

ForceUpdateData ForceUpdateData::Parse(const std::string& text) {
  nlohmann::json j = platform::ParseBoundedJsonOrDiscarded(text);
  if (j.is_discarded() || !j.is_object()) throw std::runtime_error("force_update is not a JSON object");
  ForceUpdateData d;
  // A missing or null key keeps the member's default, so an empty object gives a disabled record.
  auto read = [&](const char* key, auto& field) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    const std::string wrong = std::string("force_update: '") + key + "' has the wrong type";
    if constexpr (std::is_same_v<std::decay_t<decltype(field)>, int>) {
      // Never a wrapped or undefined conversion: a whole number in range, or refused.
      auto fits = platform::JsonInt32(*it);
      if (!fits) throw std::runtime_error(wrong + " or does not fit");
      field = *fits;
    } else {
      // The JSON library's own exceptions are turned into the std::runtime_error that Parse
      // promises.
      try {
        it->get_to(field);
      } catch (const nlohmann::json::exception&) {
        throw std::runtime_error(wrong);
      }
    }
  };
  read("set", d.set);
  read("interval", d.interval);
  read("version", d.version);
  read("canClose", d.canClose);
  return d;
}

std::optional<std::vector<int>> ParseVersion(const std::string& text) {
  std::vector<int> parts;
  size_t start = 0;
  for (;;) {
    size_t dot = text.find('.', start);
    std::string piece = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    // Nine digits at most keep std::stoi within a 32-bit int. An empty piece refuses texts such as
    // "1..2" and "1.2.".
    if (piece.empty() || piece.size() > 9 || piece.find_first_not_of("0123456789") != std::string::npos)
      return std::nullopt;
    parts.push_back(std::stoi(piece));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
  return parts;
}

// Parts compare as numbers, so 1.10 is above 1.9. With 1.2 against 1.2.0 the third parts are -1
// and 0, so 1.2 is lower.
int CompareVersions(const std::vector<int>& a, const std::vector<int>& b) {
  for (size_t i = 0; i < 4; ++i) {
    int x = i < a.size() ? a[i] : -1;
    int y = i < b.size() ? b[i] : -1;
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

void ForceUpdate::Start() {
  popupForceUpdate->SetActive(false);
  lastLevelCheck.emplace("Force_Update_Last_Level_Check");
  if (FireBaseLink::FireBaseRemoteReady) {
    CheckForceUpdate();
    return;
  }
  // Owned by this component: a prompt whose scene has gone is never called.
  SharedRemoteConfigController::OnInitialized.Action().Connect(this, [this](bool) { CheckForceUpdate(); });
}

void ForceUpdate::CheckForceUpdate() {
  try {
    // Parsed once and kept. An empty text or a failed parse leaves data unset, so a later call
    // reads the value again.
    if (!data) {
      std::string text = RemoteConfigHelper::GetValueString(RemoteConfigKey::force_update, true);
      if (text.empty()) return;
      data = ForceUpdateData::Parse(text);
    }
    if (!data->set || !autoCheckOnStart) return;
    auto app = ParseVersion(Device::Current().ApplicationVersion());
    if (!app)
      throw std::runtime_error("the app's version '" + Device::Current().ApplicationVersion() + "' is not a version");
    auto wanted = ParseVersion(data->version);
    if (!wanted) throw std::runtime_error("force_update: '" + data->version + "' is not a version");
    if (CompareVersions(*app, *wanted) < 0) {
      popupForceUpdate->SetActive(true);
      // An interval of 0 hides the close button even when canClose is true.
      if (closeBtn) closeBtn->SetActive(data->canClose && data->interval != 0);
    } else {
      updated = true;
    }
  } catch (const std::exception& e) {
    LogError(std::string("ForceUpdate: ") + e.what());
  }
}

void ForceUpdate::Dismiss() {
  popupForceUpdate->SetActive(false);
  if (callback) {
    // The callback is taken out before it runs, so it may set a new one or dismiss again without
    // being called twice.
    auto fn = std::move(callback);
    callback = nullptr;
    fn();
  }
}

std::string ForceUpdate::StorePageAddress() {
  // Trailing slashes go, because the path added below starts with one.
  std::string host = ServiceSettings::Text("storeUrl", "https://play.google.com");
  while (!host.empty() && host.back() == '/') host.pop_back();
  return WithQuery(host + "/store/apps/details", {{"id", Device::Current().ApplicationIdentifier()}});
}

void ForceUpdate::OnContinueClick() {
  // With interval 0 the prompt stays up behind the store page, so the player cannot continue by
  // pressing update.
  if (data && data->interval != 0) Dismiss();
  Device::Current().OpenURL(StorePageAddress());
}

void ForceUpdate::OnCloseClick() { Dismiss(); }

}  // namespace oj
