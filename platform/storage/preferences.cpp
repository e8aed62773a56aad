#include "platform/storage/preferences.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/storage/file_io.h"

namespace oj::platform {

namespace {
constexpr const char* kFileName = "prefs.json";
constexpr const char* kBackupSuffix = ".last-good";
}  // namespace

void Preferences::Open(const std::string& folder, LogFn log, bool writable) {
  log_ = std::move(log);
  values_.clear();
  dirty_ = false;
  readOnly_ = !writable;
  writable_ = writable;
  path_.clear();
  if (folder.empty()) return;  // no folder at all: memory only
  path_ = (std::filesystem::path(folder) / kFileName).string();
  const std::string backup = path_ + kBackupSuffix;
  if (writable) {
    // A save cut short leaves only its temporary file; the file it was replacing is whole.
    DiscardUnfinishedSave(path_);
    DiscardUnfinishedSave(backup);
  }
  auto text = ReadFile(path_);
  if (!text) return;  // first run
  if (Parse(*text)) return;
  // Damaged: keep it for inspection under another name and fall back to the last good copy.
  std::string aside = path_ + ".damaged";
  std::error_code ec;
  if (writable) std::filesystem::rename(path_, aside, ec);
  Report(true, writable && !ec ? "prefs.json is damaged; set aside as " + aside : "prefs.json is damaged");
  values_.clear();
  if (auto copy = ReadFile(backup); copy && Parse(*copy)) {
    Report(false, "using the last good preferences");
    dirty_ = true;
  }
}

bool Preferences::Parse(const std::string& text) {
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return false;
  std::map<std::string, Value> out;
  for (auto& [k, v] : j.items()) {
    if (v.is_number_integer()) {
      out[k] = v.get<std::int64_t>();
    } else if (v.is_number()) {
      out[k] = v.get<double>();
    } else if (v.is_string()) {
      out[k] = v.get<std::string>();
    } else {
      return false;
    }
  }
  values_ = std::move(out);
  return true;
}

void Preferences::Set(const std::string& key, Value v) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second == v) return;
  values_[key] = std::move(v);
  dirty_ = true;
  ++version_;
}

void Preferences::DeleteKey(const std::string& key) {
  if (values_.erase(key)) {
    dirty_ = true;
    ++version_;
  }
}

void Preferences::DeleteAll() {
  if (!values_.empty()) {
    dirty_ = true;
    ++version_;
  }
  values_.clear();
}

std::int64_t Preferences::GetLong(const std::string& key, std::int64_t fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* i = std::get_if<std::int64_t>(&it->second)) return *i;
  return fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) const { return static_cast<int>(GetLong(key, fallback)); }

float Preferences::GetFloat(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* d = std::get_if<double>(&it->second)) return static_cast<float>(*d);
  return fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  return fallback;
}

void Preferences::SetInt(const std::string& key, std::int64_t value) { Set(key, value); }
void Preferences::SetFloat(const std::string& key, double value) { Set(key, value); }
void Preferences::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool Preferences::Save() {
  if (!dirty_) return true;
  if (path_.empty()) {
    dirty_ = false;  // an in-memory store (no folder opened)
    return true;
  }
  if (readOnly_) return false;  // the opener has said so once; nothing to try
  nlohmann::json j = nlohmann::json::object();
  for (auto& [k, v] : values_) std::visit([&](auto& x) { j[k] = x; }, v);
  std::string text = j.dump(2) + "\n";
  SaveResult r = SaveFileAtomically(path_, text);
  if (!r.ok) {
    if (writable_) Report(true, "preferences not saved: " + r.error);
    writable_ = false;
    return false;
  }
  writable_ = true;
  dirty_ = false;
  SaveFileAtomically(path_ + kBackupSuffix, text);
  return true;
}

}  // namespace oj::platform
