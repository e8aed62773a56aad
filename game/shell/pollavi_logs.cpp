/*
 * Adds the play counter and remaining time to the base level records, and builds event names that
 * carry a zero-padded number.
 */
#include "game/shell/pollavi_logs.h"

#include <cstdio>

namespace oj {

std::optional<Vessa::LogParameters> PollaviLogLevelStart::GetParameters() {
  auto list = VessaLogLevelStart::GetParameters();
  // The base may give no list, and appending needs one.
  if (!list) list.emplace();
  list->emplace_back(ParameterEnum::start_count, start_count);
  return list;
}

std::optional<Vessa::LogParameters> PollaviLogLevelEnd::GetParameters() {
  auto list = VessaLogLevelEnd::GetParameters();
  if (!list) list.emplace();
  list->emplace_back(ParameterEnum::start_count, start_count);
  list->emplace_back("remain_time", remain_time);
  return list;
}

std::string PollaviLogCompleteLevel::EventName() const {
  char buf[32];
  // Level 7 gives complete_level_007; three digits is a minimum, so level 1000 keeps all four.
  std::snprintf(buf, sizeof buf, "complete_level_%03d", level);
  return buf;
}

std::string PollaviLogCompleteRwd::EventName() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "complete_rwd_%02d", count);
  return buf;
}

}  // namespace oj
