#pragma once
// The key-value preference store: integers, floats and texts, kept in a readable prefs.json in
// the data folder beside its last good copy. A damaged file (one that cannot be read, that is not
// a regular file, that does not parse, or that holds values the game cannot use) is set aside
// under a name that keeps any earlier damaged copy, and never replaces the last good copy; what
// it cannot give is taken from that copy.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace oj::platform {

class Preferences {
 public:
  using Value = std::variant<std::int64_t, double, std::string>;
  using LogFn = std::function<void(bool isError, const std::string& text)>;
  // Whether a stored value is one the game can use (the progress keys have their own ranges).
  using ValueCheck = std::function<bool(const std::string& key, const Value& value)>;

  // Neither file is read past this size.
  static constexpr std::size_t kMaxFileBytes = std::size_t{8} << 20;

  Preferences() = default;
  // Reads `folder`/prefs.json (or the last good copy beside it); a missing file is an empty store.
  // What an earlier save cut short left behind is removed. With `writable` false the folder is
  // only read: the values live in memory and saves write nothing. Values that `check` refuses
  // count as damage.
  void Open(const std::string& folder, LogFn log = {}, bool writable = true, ValueCheck check = {});
  // True when neither prefs.json nor its last good copy could be used and the store started
  // empty although there was progress before.
  bool startedFresh() const { return startedFresh_; }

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
  struct Reading {
    bool missing = false;               // there is no such file
    bool read = false;                  // a text was read and parsed as an object
    std::map<std::string, Value> good;  // the usable values
    std::vector<std::string> bad;       // keys whose values cannot be used
    std::string why;                    // when nothing was read
  };
  Reading Read(const std::string& path, const ValueCheck& check) const;
  // Moves a damaged file out of the way; false when it stays where it is.
  bool SetAside(const std::string& path);
  void Set(const std::string& key, Value v);
  void Report(bool isError, const std::string& text) const {
    if (log_) log_(isError, text);
  }
  // A value that cannot be read as asked is the default, said once per key.
  void WarnOnce(const std::string& key, const std::string& what) const;

  std::map<std::string, Value> values_;
  std::string path_;
  LogFn log_;
  mutable std::set<std::string> warned_;
  bool dirty_ = false;
  bool writable_ = true;
  bool readOnly_ = false;
  bool startedFresh_ = false;
  std::uint64_t version_ = 0;
};

}  // namespace oj::platform
