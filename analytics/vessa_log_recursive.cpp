/*
 * Posts numbered milestone events, each at most once per stored sent list. A caller's number,
 * either the level or a counter raised here first, is looked up in a remotely configurable list; a
 * match not yet sent is recorded and then posted under a name carrying the number.
 */
#include "analytics/vessa_log_recursive.h"

#include <cstdio>

#include "analytics/fire_base_controller.h"
#include "kernel/kernel.h"
#include "kernel/player_prefs.h"
#include "kernel/remote_prefs.h"

namespace oj {
namespace {

const std::vector<int> kDefaultMilestones = {1, 4, 8, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

// The remote list of a milestone, from the configuration layer's setting when one is loaded.
std::vector<int> MilestoneList(const char* key, const std::vector<int>& fallback) {
  return PlayerPrefRemoteArrayInt(key, fallback).Value();
}

void PostMilestone(const std::string& name) {
  std::make_shared<CustomVessaLog>(name, Vessa::LogParameters{})->Post(true, 0);
}

// Sends the milestone of `value` when it is in the list and not yet sent.
void CountMilestone(const std::vector<int>& list, PlayerPrefListInt& sent, int value, const std::string& name) {
  // The match is exact: with 10 and 20 listed, 11 posts nothing. Returning at the first match
  // makes duplicates in the list harmless.
  for (int v : list) {
    if (v != value) continue;
    if (!sent.Contains(value)) {
      sent.AddDistinct(value);
      PostMilestone(name);
    }
    return;
  }
}

// The format must take exactly one int. Text beyond 63 characters is cut, which is why the mode is
// joined to the result by the caller.
std::string Format(const char* fmt, int n) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, n);
  return buf;
}

}  // namespace

void VessaLogRecursive::Log(const VessaLogLevelStart& levelStart) {
  PlayerPrefListInt sent("start_level_logged", {});
  auto list = MilestoneList("log_level_start_array", kDefaultMilestones);
  CountMilestone(list, sent, levelStart.level, levelStart.mode + Format("_start_level_%04d", levelStart.level));
}

void VessaLogRecursive::Log(const VessaLogShowInterstitial& interstitialLog) {
  (void)interstitialLog;
  PlayerPrefInt count("count_interstitial_showed");
  count.SetValue(count.Value() + 1);
  PlayerPrefListInt sent("start_interstitial_logged", {});
  auto list = MilestoneList("log_interstitial_ads_start_array", kDefaultMilestones);
  CountMilestone(list, sent, count.Value(), Format("show_interstitial_times_%04d", count.Value()));
}

void VessaLogRecursive::LogPaidAd() {
  PlayerPrefInt count("count_paid_ad_showed");
  count.SetValue(count.Value() + 1);
  PlayerPrefListInt sent("start_paid_ad_logged", {});
  // The count is already raised here, so counting up from zero it is at least 1 and the fallback
  // of 0 matches nothing; these events wait for a remote list.
  auto list = MilestoneList("log_paid_ad_array", {0});
  CountMilestone(list, sent, count.Value(), Format("paid_ad_impression_%06d", count.Value()));
}

}  // namespace oj
