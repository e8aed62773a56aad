#pragma once
// The shared bases of the record catalogue: level and phase, then mode, then the level start
// and end fields with the per-run start counter.
#include <climits>
#include <string>

#include "analytics/base_vessa_analytic_log.h"
#include "analytics/integer_serializable_dictionary2.h"
#include "engine/core/prefs.h"

namespace oj {

class VessaLogBasic : public BaseVessaAnalyticLog {
 public:
  static constexpr int kUnset = INT_MIN;
  virtual std::string SetUserPropertyLevel() { return std::to_string(level); }
  virtual int ParameterLevelValue() const { return level; }
  // level (s) when set, then phase (i) when set.
  virtual Vessa::LogParameters BaseLogs();

  int level = kUnset;
  int phase = kUnset;
};

class VessaLogBasicMode : public VessaLogBasic {
 public:
  Vessa::LogParameters BaseLogs() override;
  std::string mode = "classic";
};

class VessaLogLevelStartEndBase : public VessaLogBasicMode {
 public:
  Vessa::LogParameters BaseLogs() override;
  std::string SetUserPropertyLevel() override;

  // The per-level start counter: read once a run from "dict_log_level", never written back.
  static IntegerSerializableDictionary2& logDict();
  static void ResetForNewRun();
  static int UserPropertyLevel() { return Prefs::GetInt("user_property_level", 0); }
  static void SetUserPropertyLevel(int v) { Prefs::SetInt("user_property_level", v); }
  static std::string UserPropertyMode() { return Prefs::GetString("user_property_mode", "classic"); }
  static void SetUserPropertyMode(const std::string& v) { Prefs::SetString("user_property_mode", v); }

  std::string continue_with;
  int continue_times = 0;
  std::string map_id;
};

}  // namespace oj
