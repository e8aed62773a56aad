/*
 * Holds one process-wide set of text settings together with the data folder. Load reads the file
 * and passes its text to LoadText, which clears the old state before parsing, so a rejected text
 * leaves no settings but still records the folder. Text then answers from memory without touching
 * the disk.
 */
#include "kernel/service_settings.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/storage/bounded_json.h"
#include "platform/storage/file_io.h"

namespace oj {
namespace {
struct State {
  std::string folder;
  std::map<std::string, std::string> texts;
};
// Built on first use, so it does not depend on the initialization order of other statics.
State& S() {
  static State s;
  return s;
}
}  // namespace

void ServiceSettings::Load(const std::string& dataFolder) {
  platform::ReadResult file;
  if (!dataFolder.empty()) file = platform::ReadRegularFile(dataFolder + "/services.json", kMaxBytes);
  if (!file.text) {
    // Missing is the usual case; a folder, a pipe or a huge file in its place is said once.
    if (!dataFolder.empty() && file.error != platform::ReadError::Missing)
      LogWarning("services.json cannot be used (" + file.why + "); using the default settings");
    Reset();
    // Must follow Reset, which clears the folder along with the texts.
    S().folder = dataFolder;
    return;
  }
  LoadText(*file.text, dataFolder);
}

void ServiceSettings::LoadText(const std::string& text, const std::string& dataFolder) {
  Reset();
  S().folder = dataFolder;
  std::string error;
  auto parsed = platform::ParseBoundedJson(text, &error, {kMaxBytes, 16});
  if (!parsed || !parsed->is_object()) {
    LogWarning("services.json is not a JSON object" + (parsed ? std::string() : " (" + error + ")") +
               "; using the default settings");
    return;
  }
  for (auto& [k, v] : parsed->items()) {
    // One value of another type costs only its own key: a number is logged and skipped, and Text
    // gives the fallback for it.
    if (v.is_string())
      S().texts[k] = v.get<std::string>();
    else
      LogWarning("services.json: '" + k + "' is not a text; ignored");
  }
}

void ServiceSettings::Reset() { S() = State{}; }

// The reference is to the live state, so a later load or reset changes what it reads.
const std::string& ServiceSettings::dataFolder() { return S().folder; }

std::string ServiceSettings::Text(const std::string& key, const std::string& fallback) {
  auto it = S().texts.find(key);
  return it == S().texts.end() ? fallback : it->second;
}

}  // namespace oj
