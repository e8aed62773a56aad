#pragma once
// The game's only door to analytics: turns game moments into the publisher's records, with the
// level and mode read from the active scene's name. Most operations post at once; the two ad
// operations return their record unposted, for the ads side to post when the ad shows or pays.
#include <memory>
#include <string>

#include "analytics/vessa_logs.h"
#include "engine/core/reflect.h"

namespace oj {

OJ_ENUM(LocationTracking, ingame, outgame)
OJ_ENUM(ScreenTracking, ingame, home, lose, win, outgame, all, pause, skiplevel)
OJ_ENUM(ModeTracking, classic, special)
OJ_ENUM(AppSpentTimeTypeTracking, all, ingame, lose, win, hint, home, outgame, removeads, skiplevel)
// "auto" is a keyword here, so the member is auto_ and its wire name is given by hand.
enum class OpenByTracking { user, auto_ };
inline const char* const* OjEnumRawNames(OpenByTracking) {
  static const char* const names[] = {"user", "auto", nullptr};
  return names;
}
OJ_ENUM(ActionShowUITracking, open, close)

class QevVessaTracking {
 public:
  static void LogEventCompleteLevel();
  static void LogEventCompleteReward();
  static void LogEventLevelStart(const std::string& continue_with, int coutinue_times);
  static void LogEventLevelEnd(const std::string& continue_with, int coutinue_times, int play_time, int move_count,
                               bool success, const std::string& lose_cause);
  static void LogEventAppSpentTime(AppSpentTimeTypeTracking type, const std::string& name, LocationTracking location,
                                   ScreenTracking screen, const std::string& placement, int time_msec);
  static std::shared_ptr<VessaLogShowInterstitial> LogEventShowInterstitial(LocationTracking location,
                                                                            ScreenTracking screen,
                                                                            const std::string& placement);
  static std::shared_ptr<VessaLogVideoRewarded> LogEventVideoRewarded(LocationTracking location, ScreenTracking screen,
                                                                      const std::string& placement,
                                                                      const std::string& item_type,
                                                                      const std::string& item_id);
  static void LogEventClickIconShortcut(LocationTracking location, ScreenTracking screen, const std::string& placement,
                                        const std::string& shortcut);
  static void LogEventShowUI(OpenByTracking open_by, const std::string& name, ActionShowUITracking action,
                             LocationTracking location, ScreenTracking screen, const std::string& placement);
  static void LogEventCompleteSceneTime(const std::string& placement, int time_msec);
  static void LogEventEarnVirtualCurrency(const std::string& virtual_currency_name, LocationTracking location,
                                          ScreenTracking screen, const std::string& placement);
  static void LogEventSpendVirtualCurrency(const std::string& virtual_currency_name, LocationTracking location,
                                           ScreenTracking screen, const std::string& placement);

  // "special" for scenes whose name begins with "SPCLV", else "classic".
  static std::string GetMode(const std::string& NameScene);
  // Levels whose completion is reported: up to 30, then every tenth up to 100.
  static bool ReportsCompletion(int level);
  // The number the next complete-reward event gets (1 at the start of a run).
  static inline int complete_rwd = 1;
};

}  // namespace oj
