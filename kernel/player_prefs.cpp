/*
 * Puts typed values on top of the string and integer entries of Prefs. The scalar setters first
 * compare with the current reading, so an unchanged value causes neither a write nor a notice. The
 * list changes its own copy and then rewrites the whole text.
 */
#include "kernel/player_prefs.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "engine/core/prefs.h"
#include "kernel/serialization_extensions.h"

namespace oj {

PlayerPrefInt::PlayerPrefInt(std::string name, int defaultValue) : _name(std::move(name)) {
  if (!Prefs::HasKey(_name)) Prefs::SetInt(_name, defaultValue);
}

int PlayerPrefInt::Value() const { return Prefs::GetInt(_name, 0); }

void PlayerPrefInt::SetValue(int value) {
  if (HasKey() && value == Value()) return;
  if (!HasKey() && value == 0) return;  // an absent key already reads 0
  Prefs::SetInt(_name, value);
  OnChanged.Raise(value);
}

void PlayerPrefInt::SetBoolValue(bool value) {
  // Compares truth, not numbers: a stored 5 stays 5 when set to true, and becomes 0 when set to
  // false.
  if (value == BoolValue()) return;
  int stored = value ? 1 : 0;
  Prefs::SetInt(_name, stored);
  OnChanged.Raise(stored);
}

bool PlayerPrefInt::HasKey() const { return Prefs::HasKey(_name); }

PlayerPrefLong::PlayerPrefLong(std::string name) : _name(std::move(name)) {
  std::string text = Prefs::GetString(_name, "");
  // An absent key and an empty text both read as 0.
  if (text.empty()) return;
  // strtoll reports overflow through errno and never clears it, so an old error would otherwise
  // reject good text.
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(text.c_str(), &end, 10);
  // The end check refuses trailing characters, such as the x in "12x".
  if (errno != 0 || !end || *end != '\0') {
    std::cout << "PlayerPrefLong " << _name << ": '" << text << "' is not a decimal long\n";
    throw std::invalid_argument("preference " + _name + " holds '" + text + "', not a decimal long");
  }
  _currentValue = v;
}

void PlayerPrefLong::SetValue(std::int64_t value) {
  if (value == _currentValue) return;
  // Updated before the notice, so a listener that calls Value() sees the new number.
  _currentValue = value;
  Prefs::SetString(_name, std::to_string(value));
  OnChanged.Raise(value);
}

std::string PlayerPrefString::Value() const {
  // A stored empty text is returned as it is, not replaced by the default, although Exist() is
  // false for it.
  return Prefs::HasKey(_name) ? Prefs::GetString(_name, _default) : _default;
}

void PlayerPrefString::SetValue(const std::string& value) {
  if (value == Value()) return;
  Prefs::SetString(_name, value);
}

bool PlayerPrefString::Exist() const { return Prefs::HasKey(_name) && !Prefs::GetString(_name, "").empty(); }

void PlayerPrefString::Clear() { Prefs::DeleteKey(_name); }

PlayerPrefListInt::PlayerPrefListInt(std::string k, std::vector<int> d)
    : key(std::move(k)), defaultValue(std::move(d)) {
  // The default is only copied here; it reaches the store with the first Save.
  current_ =
      Prefs::HasKey(key) ? TavikSerializationExtensions::ListIntFromString(Prefs::GetString(key, "")) : defaultValue;
}

std::vector<int> PlayerPrefListInt::Get() const {
  return TavikSerializationExtensions::ListIntFromString(
      Prefs::GetString(key, TavikSerializationExtensions::ToString(defaultValue)));
}

bool PlayerPrefListInt::Contains(int value) const {
  return std::find(current_.begin(), current_.end(), value) != current_.end();
}

void PlayerPrefListInt::Add(int add) {
  current_.push_back(add);
  Save();
}

bool PlayerPrefListInt::AddDistinct(int add) {
  if (Contains(add)) return false;
  Add(add);
  return true;
}

void PlayerPrefListInt::Remove(int remove) {
  auto it = std::find(current_.begin(), current_.end(), remove);
  // Drops the first match only: Remove(3) turns 3,5,3 into 5,3, where RemoveAll(3) leaves 5. The
  // test is needed because erasing end() is undefined.
  if (it != current_.end()) current_.erase(it);
  Save();
}

void PlayerPrefListInt::RemoveAll(int remove) {
  std::erase(current_, remove);
  Save();
}

void PlayerPrefListInt::Clear() {
  // The key stays in the store, so a later construction parses the saved text and does not return
  // to the default.
  current_.clear();
  Save();
}

void PlayerPrefListInt::Save() { Prefs::SetString(key, TavikSerializationExtensions::ToString(current_)); }

}  // namespace oj
