#pragma once
// The level start and level end records.
#include <vector>

#include "analytics/vessa_log_basic.h"

namespace oj {

class VessaLogLevelStart : public VessaLogLevelStartEndBase {
 public:
  // Levels whose classic start also reports the accumulated ad revenue, once per install.
  static const std::vector<int>& LevelLog();

  std::optional<Vessa::LogParameters> GetParameters() override;
  std::string EventName() const override { return EnumName(EventNameEnum::level_start); }
  // The post, then the level-start milestone.
  void Post(bool logAf, int debugLog) override;

  bool setUserProperty = true;
  bool is_first_play = false;
  StartLevelType start_level_type = StartLevelType::New;
};

class VessaLogLevelEnd : public VessaLogLevelStartEndBase {
 public:
  static inline int prevUseBoosterCount = 0;

  VessaLogLevelEnd() = default;
  VessaLogLevelEnd(int level, int phase, int play_time, bool success, bool is_first_play, std::string mode);

  std::optional<Vessa::LogParameters> GetParameters() override;
  std::string EventName() const override { return EnumName(EventNameEnum::level_end); }

  int use_booster_count = 0;
  int play_time = 0;
  int move_count = 0;
  int score = kUnset;
  int highest_score = kUnset;
  bool is_first_play = false;
  bool success = false;
  std::string lose_cause;
};

}  // namespace oj
