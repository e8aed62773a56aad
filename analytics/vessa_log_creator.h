#pragma once
// Interstitial and rewarded records for publisher code with no game context of its own; level
// and mode come from the kernel's parameter-value retriever.
#include <memory>
#include <string>
#include <vector>

#include "analytics/vessa_logs.h"
#include "kernel/log_parameter.h"

namespace oj {

struct VessaLogCreator {
  static std::shared_ptr<VessaLogShowInterstitial> CreateDefaultLogInterstitial(const std::string& placement);
  static std::shared_ptr<VessaLogShowInterstitial> CreateDefaultLogInterstitial(ParameterValue placement);
  static std::shared_ptr<VessaLogVideoRewarded> CreateDefaultLogRewarded(const std::string& placement,
                                                                         const std::string& itemType,
                                                                         const std::string& itemId,
                                                                         const std::vector<LogParameter>* extra);
  // Record parameters made from the kernel's kind, in order (order hint 0).
  static Vessa::LogParameters Convert(const std::vector<LogParameter>& input);
};

}  // namespace oj
