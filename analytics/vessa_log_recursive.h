#pragma once
// Once-per-install milestone events whose names carry a number: the first start of chosen
// levels and the n-th interstitial (and paid impression) for chosen counts.
#include "analytics/vessa_log_level.h"
#include "analytics/vessa_logs.h"

namespace oj {

struct VessaLogRecursive {
  static void Log(const VessaLogLevelStart& levelStart);
  static void Log(const VessaLogShowInterstitial& interstitialLog);
  static void LogPaidAd();
};

}  // namespace oj
