#include "platform/storage/preferences.h"

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/storage/bounded_json.h"
#include "platform/storage/file_io.h"

namespace oj::platform {

namespace {
constexpr const char* kFileName = "prefs.json";
constexpr const char* kBackupSuffix = ".last-good";
}  // namespace

void Preferences::Open(const std::string& folder, LogFn log, bool writable, ValueCheck check) {
  log_ = std::move(log);
  values_.clear();
  warned_.clear();
  dirty_ = false;
  readOnly_ = !writable;
  writable_ = writable;
  startedFresh_ = false;
  path_.clear();
  if (folder.empty()) return;  // no folder at all: memory only
  path_ = (std::filesystem::path(folder) / kFileName).string();
  const std::string backup = path_ + kBackupSuffix;
  if (writable) {
    // A save cut short leaves only its temporary file; the file it was replacing is whole.
    DiscardUnfinishedSave(path_);
    DiscardUnfinishedSave(backup);
  }
  Reading main = Read(path_, check);
  if (main.missing) {
    // A first run; or a run stopped between setting a damaged file aside and saving again, which
    // leaves only the last good copy.
    Reading copy = Read(backup, check);
    if (copy.read) {
      values_ = std::move(copy.good);
      Report(false, path_ + " is missing; using the last good preferences");
      dirty_ = true;
      ++version_;
    }
    return;
  }
  if (main.read && main.bad.empty()) {
    values_ = std::move(main.good);
    return;
  }
  // Damaged. Keep it for inspection under another name; what it cannot give comes from the last
  // good copy. A file that cannot be moved is left alone, and then nothing is saved over it.
  std::string what;
  if (main.read) {
    what = path_ + ": unusable values for";
    for (auto& k : main.bad) what += " '" + k + "'";
  } else {
    what = main.why;
  }
  if (writable) {
    if (!SetAside(path_)) {
      writable_ = false;
      readOnly_ = true;
      what += "; it cannot be moved aside, so it is left as it is and progress is kept for this run only";
    }
  }
  Report(true, what);
  Reading copy = Read(backup, check);
  if (main.read) {
    values_ = std::move(main.good);
    for (auto& k : main.bad)
      if (auto it = copy.good.find(k); copy.read && it != copy.good.end()) values_[k] = it->second;
    Report(false, "the unusable values are taken from the last good preferences");
  } else if (copy.read) {
    values_ = std::move(copy.good);
    Report(false, "using the last good preferences");
  } else {
    // Neither copy can be used: both are kept aside and the game starts afresh.
    if (!copy.missing && writable && !SetAside(backup)) {
      writable_ = false;
      readOnly_ = true;
    }
    startedFresh_ = true;
    Report(true, copy.missing ? path_ + " had no last good copy; starting afresh"
                              : copy.why + "; the last good copy cannot be used either; starting afresh");
  }
  dirty_ = true;
  ++version_;
}

Preferences::Reading Preferences::Read(const std::string& path, const ValueCheck& check) const {
  Reading r;
  ReadResult file = ReadRegularFile(path, kMaxFileBytes);
  if (!file.text) {
    r.missing = file.error == ReadError::Missing;
    r.why = file.why;
    return r;
  }
  std::string error;
  auto j = ParseBoundedJson(*file.text, &error, {kMaxFileBytes, 16});
  if (!j || !j->is_object()) {
    r.why = path + ": " + (j ? std::string("not an object of keys and values") : error);
    return r;
  }
  r.read = true;
  for (auto& [k, v] : j->items()) {
    std::optional<Value> value;
    if (v.is_number_integer()) {
      if (auto i = JsonInt64(v)) value = *i;
    } else if (v.is_number_float()) {
      if (auto d = JsonDouble(v)) value = *d;
    } else if (v.is_string()) {
      value = v.get<std::string>();
    }
    if (value && (!check || check(k, *value)))
      r.good[k] = std::move(*value);
    else
      r.bad.push_back(k);
  }
  return r;
}

bool Preferences::SetAside(const std::string& path) {
  auto aside = SetAsideDamaged(path);
  if (aside) Report(false, path + " is set aside as " + *aside);
  return aside.has_value();
}

void Preferences::WarnOnce(const std::string& key, const std::string& what) const {
  if (!warned_.insert(key).second) return;
  Report(true, (path_.empty() ? std::string("preferences") : path_) + ": '" + key + "' " + what);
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

int Preferences::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  auto* i = std::get_if<std::int64_t>(&it->second);
  if (!i) return fallback;
  if (auto fits = FitInt32(*i)) return *fits;
  WarnOnce(key, "is too large for a whole number; using the default");
  return fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  std::optional<float> f;
  if (auto* d = std::get_if<double>(&it->second)) {
    f = FitFloat(*d);
  } else if (auto* i = std::get_if<std::int64_t>(&it->second)) {
    f = static_cast<float>(*i);  // a number written without a decimal point
  } else {
    return fallback;
  }
  if (f) return *f;
  WarnOnce(key, "is out of range for a number; using the default");
  return fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  return fallback;
}

void Preferences::SetInt(const std::string& key, std::int64_t value) { Set(key, value); }
void Preferences::SetFloat(const std::string& key, double value) {
  // Not a number or an infinity cannot be written to the file; the value stays as it was.
  if (!std::isfinite(value)) {
    WarnOnce(key, "was given a value that is not a finite number; it keeps its value");
    return;
  }
  Set(key, value);
}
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
