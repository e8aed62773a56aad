/*
 * Builds the parameters of the level start and level end events, each class adding its own to the
 * list from its base's BaseLogs. The two records share state: a per-level start counter, which a
 * new start raises and both report, and a booster count that one level end leaves for the next.
 * GetParameters changes that state, so calling it twice on one record can count twice.
 */
#include "analytics/vessa_log_level.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "analytics/fire_base_controller.h"
#include "analytics/vessa_analytic_tracker.h"
#include "analytics/vessa_log_recursive.h"
#include "engine/core/log.h"

namespace oj {
namespace {
// Empty means not loaded yet; logDict fills it on first use and ResetForNewRun empties it again.
std::optional<IntegerSerializableDictionary2>& Counter() {
  static std::optional<IntegerSerializableDictionary2> d;
  return d;
}
}  // namespace

Vessa::LogParameters VessaLogBasic::BaseLogs() {
  Vessa::LogParameters list;
  // Level is sent as text and phase as a number. Zero is a valid value for both; a negative one
  // leaves the parameter out.
  if (level >= 0) list.emplace_back(ParameterEnum::level, std::to_string(level));
  if (phase >= 0) list.emplace_back(ParameterEnum::phase, phase);
  return list;
}

Vessa::LogParameters VessaLogBasicMode::BaseLogs() {
  auto list = VessaLogBasic::BaseLogs();
  if (!mode.empty()) list.emplace_back(ParameterEnum::mode, mode);
  return list;
}

Vessa::LogParameters VessaLogLevelStartEndBase::BaseLogs() {
  auto list = VessaLogBasicMode::BaseLogs();
  if (!continue_with.empty()) list.emplace_back(ParameterEnum::continue_with, continue_with);
  if (continue_times > 0) list.emplace_back(ParameterEnum::continue_times, continue_times);
  if (!map_id.empty()) list.emplace_back(ParameterEnum::map_id, map_id);
  return list;
}

// Level 12 gives "12" in phase 1 and "12.3" in phase 3. A phase of zero or less is also rewritten
// to 1 in the record itself, so a BaseLogs call made afterwards reports phase 1.
std::string VessaLogLevelStartEndBase::SetUserPropertyLevel() {
  if (phase <= 0) {
    phase = 1;
    return std::to_string(level);
  }
  if (phase == 1) return std::to_string(level);
  return std::to_string(level) + "." + std::to_string(phase);
}

// The reference points into the optional, so it must not be kept across ResetForNewRun, which
// destroys the dictionary.
IntegerSerializableDictionary2& VessaLogLevelStartEndBase::logDict() {
  if (!Counter()) Counter() = IntegerSerializableDictionary2::Load("dict_log_level");
  return *Counter();
}

void VessaLogLevelStartEndBase::ResetForNewRun() {
  Counter().reset();
  VessaLogLevelEnd::prevUseBoosterCount = 0;
}

const std::vector<int>& VessaLogLevelStart::LevelLog() {
  static const std::vector<int> levels = {4, 6, 10, 15, 20, 30, 40, 50};
  return levels;
}

std::optional<Vessa::LogParameters> VessaLogLevelStart::GetParameters() {
  if (setUserProperty) {
    FireBaseController::SetUserPropertyGuarded(EnumName(UserPropertyName::level),
                                               VessaLogLevelStartEndBase::SetUserPropertyLevel());
    FireBaseController::SetUserPropertyGuarded(EnumName(UserPropertyName::mode), mode);
    // A standard exception from these two setters is logged and swallowed, so the start is still
    // counted and its record still built.
    try {
      VessaLogLevelStartEndBase::SetUserPropertyLevel(level);
      SetUserPropertyMode(mode);
    } catch (const std::exception& e) {
      Log(e.what());
    }
  }
  auto& dict = logDict();
  // With 2 starts stored, a New start stores and reports 3; another start type reports 2 and
  // stores nothing.
  if (start_level_type == StartLevelType::New) dict.Set(level, dict.Get(level) + 1);
  auto list = BaseLogs();
  list.emplace_back(ParameterEnum::is_first_play, is_first_play);
  list.emplace_back(ParameterEnum::start_count, dict.Get(level));
  auto& logged = LevelLog();
  std::string key = "log_iaa_iap_level_" + std::to_string(level);
  // The flag is kept per level, for example log_iaa_iap_level_10, and is set as the revenue is
  // added, so later starts of level 10 leave it out.
  if (mode == "classic" && std::find(logged.begin(), logged.end(), level) != logged.end() &&
      Prefs::GetInt(key, 0) == 0) {
    Prefs::SetInt(key, 1);
    list.emplace_back(ParameterEnum::sn_ltv_iaa, VessaAnalyticTracker::sn_ltv_iaa());
  }
  return list;
}

void VessaLogLevelStart::Post(bool logAf, int debugLog) {
  BaseVessaAnalyticLog::Post(logAf, debugLog);
  VessaLogRecursive::Log(*this);
}

VessaLogLevelEnd::VessaLogLevelEnd(int lv, int ph, int playTime, bool ok, bool firstPlay, std::string md)
    : play_time(playTime), is_first_play(firstPlay), success(ok) {
  // These three are inherited fields, which an initializer list cannot set.
  level = lv;
  phase = ph;
  mode = std::move(md);
}

std::optional<Vessa::LogParameters> VessaLogLevelEnd::GetParameters() {
  auto list = BaseLogs();
  list.emplace_back(ParameterEnum::start_count, logDict().Get(level));
  list.emplace_back(ParameterEnum::use_booster_count, use_booster_count);
  list.emplace_back(ParameterEnum::play_time, play_time);
  list.emplace_back(ParameterEnum::move_count, move_count);
  if (score != kUnset) list.emplace_back(ParameterEnum::score, score);
  if (highest_score != kUnset) list.emplace_back(ParameterEnum::highest_score, highest_score);
  list.emplace_back(ParameterEnum::success, success);
  list.emplace_back(ParameterEnum::is_first_play, is_first_play);
  if (!success) list.emplace_back(ParameterEnum::lose_cause, lose_cause);
  // Must run before the assignment below replaces the count. After a loss with 3 boosters, an end
  // with continue_with set reports 3 here; a win stores 0, so the next end reports none.
  if (!continue_with.empty() && prevUseBoosterCount > 0) {
    list.emplace_back(ParameterEnum::prev_use_booster_count, prevUseBoosterCount);
    Log("Zubvv prev use booster: " + std::to_string(prevUseBoosterCount));
  }
  prevUseBoosterCount = success ? 0 : use_booster_count;
  return list;
}

}  // namespace oj
