/*
 * Builds the game's analytics records from the active scene and the caller's arguments. Facts
 * takes the level number and mode from the scene name, WithMode puts them into a new record, and
 * each method fills in the rest. The interstitial and rewarded-video records are returned unposted
 * for the caller to handle; the others are posted here. Level start and level end share a stored
 * counter for each level, and the end's figures are right only when the start was logged first.
 */
#include "game/shell/qev_vessa_tracking.h"

#include "engine/core/prefs.h"
#include "game/shell/game_manager.h"
#include "game/shell/level_control.h"
#include "game/shell/level_manager.h"
#include "game/shell/level_scene_name.h"
#include "game/shell/pollavi_logs.h"

namespace oj {

namespace {

constexpr int kMaxCompleteRewards = 15;  // numbered complete-reward events per run

struct SceneFacts {
  int level;
  std::string mode;
};

// The scene is read at the moment of the call, so an event has to be logged before its level's
// scene is replaced, or it is booked on the next one.
SceneFacts Facts() {
  const std::string scene = ActiveSceneName();
  return {LevelNumberOf(scene), QevVessaTracking::GetMode(scene)};
}

// Despite its name, the value under this key is a counter, not a flag: 1 (the default) before the
// first counted start, and one more after each.
std::string FirstPlayKey(int level) { return "is_first_play_level_" + std::to_string(level); }

// Record needs level and mode members that accept these types; a record without them does not
// compile here.
template <class Record>
std::shared_ptr<Record> WithMode(const SceneFacts& f) {
  auto r = std::make_shared<Record>();
  r->level = f.level;
  r->mode = f.mode;
  return r;
}

}  // namespace

std::string QevVessaTracking::GetMode(const std::string& NameScene) {
  // EnumName makes the enumerator's own name the reported text, so renaming an enumerator changes
  // the analytics data. A scene name shorter than five characters is compared as it is and comes
  // out as classic.
  return EnumName(NameScene.substr(0, 5) == "SPCLV" ? ModeTracking::special : ModeTracking::classic);
}

// Every level up to 30 reports, then each tenth one up to 100: 40 and 100 do, 35 and 110 do not.
bool QevVessaTracking::ReportsCompletion(int level) { return level <= 30 || (level <= 100 && level % 10 == 0); }

void QevVessaTracking::LogEventCompleteLevel() {
  auto f = Facts();
  if (!ReportsCompletion(f.level)) return;
  // The level travels in the event name, because this record's parameter list is empty.
  auto r = std::make_shared<PollaviLogCompleteLevel>();
  r->level = f.level;
  r->Post(true, 1);
}

void QevVessaTracking::LogEventCompleteReward() {
  if (complete_rwd <= kMaxCompleteRewards) {
    auto r = std::make_shared<PollaviLogCompleteRwd>();
    r->count = complete_rwd;
    r->Post(true, 1);
  }
  // The counter goes on rising past the limit, so once 15 has been posted no further numbered
  // event follows in this run.
  ++complete_rwd;
}

void QevVessaTracking::LogEventLevelStart(const std::string& continue_with, int coutinue_times) {
  auto f = Facts();
  auto r = WithMode<PollaviLogLevelStart>(f);
  // The value is read before it is raised, so the first start reports a start_count of 1 as a
  // first play and leaves 2 in the preferences.
  const int v = Prefs::GetInt(FirstPlayKey(f.level), 1);
  r->is_first_play = v == 1;
  // Without NewLevel the counter stays where it is, and the next start of this level reports the
  // same count again.
  if (GameManager::Instance && GameManager::Instance->NewLevel) Prefs::SetInt(FirstPlayKey(f.level), v + 1);
  r->start_count = v;
  r->continue_with = continue_with;
  r->continue_times = coutinue_times;
  r->Post(true, 1);
}

void QevVessaTracking::LogEventLevelEnd(const std::string& continue_with, int coutinue_times, int play_time,
                                        int move_count, bool success, const std::string& lose_cause) {
  auto f = Facts();
  auto r = WithMode<PollaviLogLevelEnd>(f);
  const int v = Prefs::GetInt(FirstPlayKey(f.level), 1);
  r->continue_with = continue_with;
  r->continue_times = coutinue_times;
  r->use_booster_count = 0;
  r->play_time = play_time;
  r->move_count = move_count;
  r->success = success;
  r->lose_cause = lose_cause;
  // Relies on the level start having already raised the counter. After the first start v is 2,
  // which gives a start_count of 1 and a first play; after the third it is 4, which gives 3 and no
  // first play.
  r->start_count = v - 1;
  r->is_first_play = v == 2;
  // With no current level, remain_time keeps its default of 0.
  if (LevelManager::Instance && LevelManager::Instance->currentLevel)
    r->remain_time = LevelManager::Instance->currentLevel->GetTime();
  r->Post(true, 1);
}

void QevVessaTracking::LogEventAppSpentTime(AppSpentTimeTypeTracking type, const std::string& name,
                                            LocationTracking location, ScreenTracking screen,
                                            const std::string& placement, int time_msec) {
  auto f = Facts();
  // Made directly and not through WithMode, so only the level is taken from the scene and no mode
  // is set.
  auto r = std::make_shared<VessaLogSpentTime>();
  r->level = f.level;
  r->type = EnumName(type);
  r->name = name;
  r->location = EnumName(location);
  r->screen = EnumName(screen);
  r->placement = placement;
  r->time_msec = time_msec;
  r->Post(false, 1);
}

std::shared_ptr<VessaLogShowInterstitial> QevVessaTracking::LogEventShowInterstitial(LocationTracking location,
                                                                                     ScreenTracking screen,
                                                                                     const std::string& placement) {
  // Level and mode are fixed here, so a record posted after a scene change still names the scene
  // in which it was made.
  auto r = WithMode<VessaLogShowInterstitial>(Facts());
  r->location = EnumName(location);
  r->screen = EnumName(screen);
  r->placement = placement;
  return r;
}

std::shared_ptr<VessaLogVideoRewarded> QevVessaTracking::LogEventVideoRewarded(LocationTracking location,
                                                                               ScreenTracking screen,
                                                                               const std::string& placement,
                                                                               const std::string& item_type,
                                                                               const std::string& item_id) {
  auto r = WithMode<VessaLogVideoRewarded>(Facts());
  r->location = EnumName(location);
  r->screen = EnumName(screen);
  r->placement = placement;
  r->item_type = item_type;
  r->item_id = item_id;
  return r;
}

void QevVessaTracking::LogEventClickIconShortcut(LocationTracking location, ScreenTracking screen,
                                                 const std::string& placement, const std::string& shortcut) {
  auto r = WithMode<VessaLogClickIconShortcut>(Facts());
  r->shortcut = shortcut;
  r->location = EnumName(location);
  r->screen = EnumName(screen);
  r->placement = placement;
  r->Post(false, 1);
}

void QevVessaTracking::LogEventShowUI(OpenByTracking open_by, const std::string& name, ActionShowUITracking action,
                                      LocationTracking location, ScreenTracking screen, const std::string& placement) {
  auto r = WithMode<VessaLogShowUi>(Facts());
  r->open_by = EnumName(open_by);
  r->name = name;
  r->action = EnumName(action);
  r->location = EnumName(location);
  r->screen = EnumName(screen);
  r->placement = placement;
  r->Post(false, 1);
}

void QevVessaTracking::LogEventCompleteSceneTime(const std::string& placement, int time_msec) {
  auto r = WithMode<VessaCompleteSceneTime>(Facts());
  r->millisecond = time_msec;
  r->placement = placement;
  r->Post(false, 1);
}

void QevVessaTracking::LogEventEarnVirtualCurrency(const std::string& virtual_currency_name, LocationTracking location,
                                                   ScreenTracking screen, const std::string& placement) {
  auto r = WithMode<VessaLogEarnVirtualCurrency>(Facts());
  r->virtual_currency_name = virtual_currency_name;
  // The fixed fields describe one booster granted for watching an ad. A purchase, or a grant of
  // another size, would be misreported through this method.
  r->virtual_currency_type = "booster";
  r->spend_item_id = "rwd_ads";
  r->spend_item_type = "ads";
  r->source = "non_iap";
  r->value = 1;
  r->location = EnumName(location);
  r->screen = EnumName(screen);
  r->placement = placement;
  r->Post(false, 1);
}

void QevVessaTracking::LogEventSpendVirtualCurrency(const std::string& virtual_currency_name, LocationTracking location,
                                                    ScreenTracking screen, const std::string& placement) {
  auto r = WithMode<VessaLogSpendVirtualCurrency>(Facts());
  r->virtual_currency_name = virtual_currency_name;
  r->virtual_currency_type = "booster";
  r->earn_item_id = "";
  r->earn_item_type = "";
  // One call stands for one booster spent, so spending several takes as many calls.
  r->value = 1;
  r->location = EnumName(location);
  r->screen = EnumName(screen);
  r->placement = placement;
  r->Post(false, 1);
}

}  // namespace oj
