#pragma once
// The game's own analytics records: level start and end with the game's play counter, the
// complete-level milestone and the numbered complete-reward event.
#include <string>

#include "analytics/vessa_log_level.h"

namespace oj {

class PollaviLogLevelStart : public VessaLogLevelStart {
 public:
  std::optional<Vessa::LogParameters> GetParameters() override;
  int start_count = 0;
};

class PollaviLogLevelEnd : public VessaLogLevelEnd {
 public:
  std::optional<Vessa::LogParameters> GetParameters() override;
  int start_count = 0;
  int remain_time = 0;
};

class PollaviLogCompleteLevel : public BaseVessaAnalyticLog {
 public:
  std::optional<Vessa::LogParameters> GetParameters() override { return Vessa::LogParameters{}; }
  // "complete_level_" + the level as three digits.
  std::string EventName() const override;
  int level = 0;
};

class PollaviLogCompleteRwd : public BaseVessaAnalyticLog {
 public:
  std::optional<Vessa::LogParameters> GetParameters() override { return Vessa::LogParameters{}; }
  // "complete_rwd_" + the count as two digits.
  std::string EventName() const override;
  int count = 0;
};

}  // namespace oj
