#include "kernel/service_settings.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/storage/file_io.h"

namespace oj {
namespace {
struct State {
  std::string folder;
  std::map<std::string, std::string> texts;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

void ServiceSettings::Load(const std::string& dataFolder) {
  auto text = dataFolder.empty() ? std::nullopt : platform::ReadFile(dataFolder + "/services.json");
  if (!text) {
    Reset();
    S().folder = dataFolder;
    return;
  }
  LoadText(*text, dataFolder);
}

void ServiceSettings::LoadText(const std::string& text, const std::string& dataFolder) {
  Reset();
  S().folder = dataFolder;
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    LogWarning("services.json is not a JSON object; using the default settings");
    return;
  }
  for (auto& [k, v] : j.items()) {
    if (v.is_string())
      S().texts[k] = v.get<std::string>();
    else
      LogWarning("services.json: '" + k + "' is not a text; ignored");
  }
}

void ServiceSettings::Reset() { S() = State{}; }

const std::string& ServiceSettings::dataFolder() { return S().folder; }

std::string ServiceSettings::Text(const std::string& key, const std::string& fallback) {
  auto it = S().texts.find(key);
  return it == S().texts.end() ? fallback : it->second;
}

}  // namespace oj
