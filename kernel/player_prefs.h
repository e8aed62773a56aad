#pragma once
// Typed wrappers that bind one key of the preference store and read or write it on demand.
// Every write goes to the store at once; only PlayerPrefLong and PlayerPrefListInt keep a copy of
// their own, which they never re-read after construction.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/reflect.h"
#include "engine/core/signal.h"

namespace oj {

// Extra integer keys, stored as "extra_" + the member's name.
OJ_ENUM(PlayerPrefEnum, test_device_id = 0, cache_consent_admob = 1, level_difficulty = 2, played = 3,
        current_placement = 4, passed_level = 5)

class PlayerPrefInt {
 public:
  // Binds the key without touching the store.
  explicit PlayerPrefInt(std::string name) : _name(std::move(name)) {}
  // Writes the default when the key is absent.
  PlayerPrefInt(std::string name, int defaultValue);
  explicit PlayerPrefInt(PlayerPrefEnum key) : _name("extra_" + EnumName(key)) {}

  int Value() const;
  void SetValue(int value);
  bool BoolValue() const { return Value() != 0; }
  void SetBoolValue(bool value);
  bool HasKey() const;
  const std::string& name() const { return _name; }

  // Raised after a write that changed the stored value.
  Signal<int> OnChanged;

 private:
  std::string _name;
};

class PlayerPrefLong {
 public:
  // Reads the stored decimal text; text that is not a decimal long is written to the standard
  // output and the construction fails with std::invalid_argument.
  explicit PlayerPrefLong(std::string name);

  std::int64_t Value() const { return _currentValue; }
  void SetValue(std::int64_t value);

  Signal<std::int64_t> OnChanged;

 private:
  std::string _name;
  std::int64_t _currentValue = 0;
};

class PlayerPrefString {
 public:
  PlayerPrefString(std::string name, std::string defaultValue)
      : _name(std::move(name)), _default(std::move(defaultValue)) {}

  std::string Value() const;
  // Stores the text only when it differs from the current reading.
  void SetValue(const std::string& value);
  // The key is present and its text is not empty.
  bool Exist() const;
  void Clear();
  const std::string& name() const { return _name; }

 private:
  std::string _name;
  std::string _default;
};

// A list of integers kept as decimal integers joined by ",".
class PlayerPrefListInt {
 public:
  PlayerPrefListInt(std::string key, std::vector<int> defaultValue);

  const std::vector<int>& Current() const { return current_; }
  // A new list parsed from the stored text (the default's text when absent).
  std::vector<int> Get() const;
  int Count() const { return static_cast<int>(current_.size()); }
  bool Contains(int value) const;
  void Add(int add);
  bool AddDistinct(int add);
  void Remove(int remove);
  void RemoveAll(int remove);
  void Clear();
  void Save();

  std::string key;
  std::vector<int> defaultValue;

 private:
  std::vector<int> current_;
};

}  // namespace oj
