#pragma once
// The key-value preference store: integers, floats and texts, kept in a readable prefs.json in
// the data folder. A damaged file is set aside (never overwritten) and the last good copy used.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace oj::platform {

class Preferences {
 public:
  using Value = std::variant<std::int64_t, double, std::string>;
  using LogFn = std::function<void(bool isError, const std::string& text)>;

  Preferences() = default;
  // Reads `folder`/prefs.json (or the last good copy beside it); a missing file is an empty store.
  // What an earlier save cut short left behind is removed. With `writable` false the folder is
  // only read: the values live in memory and saves write nothing.
  void Open(const std::string& folder, LogFn log = {}, bool writable = true);

  bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
  void DeleteKey(const std::string& key);
  void DeleteAll();

  int GetInt(const std::string& key, int fallback = 0) const;
  std::int64_t GetLong(const std::string& key, std::int64_t fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = {}) const;
  void SetInt(const std::string& key, std::int64_t value);
  void SetFloat(const std::string& key, double value);
  void SetString(const std::string& key, const std::string& value);

  bool dirty() const { return dirty_; }
  // Grows with every change; savers compare it to decide whether to try again.
  std::uint64_t version() const { return version_; }
  // Writes the file when something changed since the last save; false when the write failed
  // (the old file stays and the reason is logged, once until a save works again) or the folder
  // was opened as read-only.
  bool Save();
  // False while saves fail, or for good when the folder was opened as read-only.
  bool writable() const { return writable_; }
  const std::string& path() const { return path_; }
  const std::map<std::string, Value>& values() const { return values_; }

 private:
  void Set(const std::string& key, Value v);
  bool Parse(const std::string& text);
  void Report(bool isError, const std::string& text) const {
    if (log_) log_(isError, text);
  }

  std::map<std::string, Value> values_;
  std::string path_;
  LogFn log_;
  bool dirty_ = false;
  bool writable_ = true;
  bool readOnly_ = false;
  std::uint64_t version_ = 0;
};

}  // namespace oj::platform
