/*
 * Decides whether a stored value fits its key: numbered level, star and jump keys have narrow
 * ranges, and a fixed list of keys must hold 32-bit whole numbers.
 */
#include "game/shell/progress_values.h"

#include <cstdint>
#include <limits>
#include <string_view>

namespace oj {
namespace {

// `key` is `prefix` followed by a level number.
bool Numbered(std::string_view key, std::string_view prefix) {
  // At least one digit must follow the prefix, and nothing but digits, so LevelJump4 and
  // LevelJumpTrack do not fall under the range for Level.
  if (key.size() <= prefix.size() || key.substr(0, prefix.size()) != prefix) return false;
  for (char c : key.substr(prefix.size()))
    if (c < '0' || c > '9') return false;
  return true;
}

bool WholeIn(const platform::Preferences::Value& value, std::int64_t lo, std::int64_t hi) {
  // get_if gives null for another stored type, so a number kept as text is refused too.
  auto* i = std::get_if<std::int64_t>(&value);
  return i && *i >= lo && *i <= hi;
}

// Counters and choices kept as 32-bit whole numbers.
constexpr std::string_view kWholeNumbers[] = {
    "ChooseLevel", "NewLevel", "TheFirstOpenApp",     "TheFirstLose",   "Localize",         "JustFun",
    "NoAds",       "rate",     "user_property_level", "LevelJumpTrack", "PlayTimesOrLevel", "my_first_open",
};

}  // namespace

bool ProgressValueUsable(const std::string& key, const platform::Preferences::Value& value) {
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  if (Numbered(key, "Level")) return WholeIn(value, 0, 2);  // locked, open, finished
  if (Numbered(key, "StarLevel") || Numbered(key, "StarSPC")) return WholeIn(value, 0, 3);
  if (Numbered(key, "LevelJump")) return WholeIn(value, 0, 1);
  for (auto name : kWholeNumbers)
    if (key == name) return WholeIn(value, kMin, kMax);
  // Other keys pass unchecked, so a new progress key needs its own entry above.
  return true;
}

}  // namespace oj
