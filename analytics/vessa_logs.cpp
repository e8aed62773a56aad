/*
 * Turns the fields of each catalogue record into the ordered parameter list sent with its event.
 * Records with a level context start from BaseLogs and append their own values, while ad state, ad
 * duration, consent and download records build the whole list themselves. Small helpers keep the
 * groups that several records share in one order. Rewarded videos and screen views also write
 * stored preferences and user properties while building, so their GetParameters should run once
 * per event. At start-up the last block connects the kernel's level-data download to its record.
 */
#include "analytics/vessa_logs.h"

#include "analytics/fire_base_controller.h"
#include "analytics/vessa_log_recursive.h"
#include "engine/core/engine.h"
#include "kernel/remote_config_helper.h"
#include "kernel/service_links.h"

namespace oj {
namespace {

using P = ParameterEnum;

// Both are appended even when empty, so a record using this helper has the two keys whether or not
// the caller filled them.
void Where(Vessa::LogParameters& l, const std::string& location, const std::string& screen) {
  l.emplace_back(P::location, location);
  l.emplace_back(P::screen, screen);
}

// A record's placement, then where it happened.
Vessa::LogParameters PlacedAt(Vessa::LogParameters l, const std::string& placement, const std::string& location,
                              const std::string& screen) {
  l.emplace_back(P::placement, placement);
  Where(l, location, screen);
  return l;
}

// A time record: its placement, the milliseconds, then where.
Vessa::LogParameters Timed(Vessa::LogParameters l, const std::string& placement, int millisecond,
                           const std::string& location, const std::string& screen) {
  l.emplace_back(P::placement, placement);
  l.emplace_back(P::millisecond, millisecond);
  Where(l, location, screen);
  return l;
}

// The currency a record moves: its name, type and amount.
void Currency(Vessa::LogParameters& l, const std::string& name, const std::string& type, int value) {
  l.emplace_back(P::virtual_currency_name, name);
  l.emplace_back(P::virtual_currency_type, type);
  l.emplace_back(P::value, value);
}

// Real milliseconds since start-up as a 32-bit float's text.
std::string MillisecondsSinceStart() {
  // Without a running engine the time is 0. At 12.5 seconds the value is 12500; past 16,777,216
  // ms, about 4.7 hours, a 32-bit float can no longer hold every whole millisecond.
  double seconds = Engine::HasCurrent() ? Engine::Current().time().realTime : 0;
  return FloatText(static_cast<float>(seconds * 1000));
}

}  // namespace

std::optional<Vessa::LogParameters> VessaLogSpentTime::GetParameters() {
  auto l = BaseLogs();
  l.emplace_back(P::type, type);
  l.emplace_back(P::name, name);
  l.emplace_back(P::placement, placement);
  // The 64-bit count is narrowed to a float, exact for whole numbers up to 16,777,216 and rounded
  // above that.
  l.emplace_back(P::time_msec, static_cast<float>(time_msec));
  Where(l, location, screen);
  return l;
}

std::optional<Vessa::LogParameters> VessaLogClickIconShortcut::GetParameters() {
  auto l = BaseLogs();
  l.emplace_back(P::shortcut, shortcut);
  l.emplace_back(P::placement, placement);
  Where(l, location, screen);
  return l;
}

std::optional<Vessa::LogParameters> VessaLogShowUi::GetParameters() {
  auto l = BaseLogs();
  l.emplace_back(P::placement, placement);
  l.emplace_back(P::action, action);
  l.emplace_back(P::open_by, open_by);
  l.emplace_back(P::name, name);
  Where(l, location, screen);
  return l;
}

std::optional<Vessa::LogParameters> VessaCompleteSceneTime::GetParameters() {
  return Timed(BaseLogs(), placement, millisecond, location, screen);
}

std::optional<Vessa::LogParameters> VessaLogEarnVirtualCurrency::GetParameters() {
  auto l = BaseLogs();
  Currency(l, virtual_currency_name, virtual_currency_type, value);
  l.emplace_back(P::source, source);
  l.emplace_back(P::placement, placement);
  // The spend_ fields go out under the plain item_type and item_id keys. The spending record sends
  // its earn_ fields under the same two keys, so only the event name tells which direction the
  // item belongs to.
  l.emplace_back(P::item_type, spend_item_type);
  l.emplace_back(P::item_id, spend_item_id);
  l.emplace_back(P::is_first_buy, is_first_buy);
  Where(l, location, screen);
  l.emplace_back(P::value_game_currency, valueGameCurrency);
  return l;
}

std::optional<Vessa::LogParameters> VessaLogSpendVirtualCurrency::GetParameters() {
  auto l = BaseLogs();
  Currency(l, virtual_currency_name, virtual_currency_type, value);
  l.emplace_back(P::placement, placement);
  l.emplace_back(P::item_type, earn_item_type);
  l.emplace_back(P::item_id, earn_item_id);
  Where(l, location, screen);
  l.emplace_back(P::value_game_currency, valueGameCurrency);
  return l;
}

std::optional<Vessa::LogParameters> VessaLogShowInterstitial::GetParameters() {
  return PlacedAt(BaseLogs(), placement, location, screen);
}

// The milestone call raises a stored interstitial counter, so running it again for the same record
// would count one ad twice. The flag stops that while still letting the base post run every time.
void VessaLogShowInterstitial::Post(bool logAf, int debugLog) {
  BaseVessaAnalyticLog::Post(logAf, debugLog);
  if (milestoneLogged_) return;
  milestoneLogged_ = true;
  VessaLogRecursive::Log(*this);
}

std::optional<Vessa::LogParameters> VessaLogVideoRewarded::GetParameters() {
  // The count is stored and survives restarts. With 4 stored, this call writes 5 and sets the
  // rwd_count user property to "5"; the count is not among the record's own parameters. Each call
  // counts one more video, whether or not the list is then sent.
  int count = Prefs::GetInt("VESSA_RWD_COUNT", 0) + 1;
  Prefs::SetInt("VESSA_RWD_COUNT", count);
  FireBaseController::SetUserPropertyGuarded(EnumName(UserPropertyName::rwd_count), std::to_string(count));
  auto l = BaseLogs();
  l.emplace_back(P::placement, placement);
  // An empty item type or id is left out, unlike placement, location and screen, which are sent
  // even when empty.
  if (!item_type.empty()) l.emplace_back(P::item_type, item_type);
  if (!item_id.empty()) l.emplace_back(P::item_id, item_id);
  Where(l, location, screen);
  return l;
}

std::optional<Vessa::LogParameters> VessaLogScreenView::GetParameters() {
  // Name and class are saved as a pair, the class even when empty, so a class from an earlier
  // screen cannot stay behind beside the new name. VessaLogLastScreenView reads both back.
  if (saveLastScreen) {
    Prefs::SetString("last_screen", screen_name);
    Prefs::SetString("last_screen_class", screen_class);
  }
  // Set whether or not the screen is saved, so the user property can differ from the stored last
  // screen.
  FireBaseController::SetUserPropertyGuarded(EnumName(UserPropertyName::last_screen), screen_name);
  auto l = BaseLogs();
  l.emplace_back(P::screen_name, screen_name);
  if (!screen_class.empty()) l.emplace_back(P::screen_class, screen_class);
  return l;
}

// Repeats the screen that the last saving VessaLogScreenView stored, taking nothing from fields of
// its own. It only reads the stored pair, so sending it leaves the pair as it was.
std::optional<Vessa::LogParameters> VessaLogLastScreenView::GetParameters() {
  std::string name = Prefs::GetString("last_screen"), cls = Prefs::GetString("last_screen_class");
  FireBaseController::SetUserPropertyGuarded(EnumName(UserPropertyName::last_screen), name);
  auto l = BaseLogs();
  l.emplace_back(P::screen_name, name);
  if (!cls.empty()) l.emplace_back(P::screen_class, cls);
  return l;
}

std::optional<Vessa::LogParameters> VessaLogAdsState::GetParameters() {
  return Vessa::LogParameters{{"ads_state", ads_state}, {"ads_type", ads_type}};
}

void VessaLogAdsState::Post(bool logAf, int debugLog) {
  // The switch is read at every post. While it is off the record is dropped here and not kept for
  // later.
  if (RemoteConfigHelper::GetValueBoolean(std::string("log_ads_state"))) BaseVessaAnalyticLog::Post(logAf, debugLog);
}

std::optional<Vessa::LogParameters> VessaLogAdDuration::GetParameters() {
  Vessa::LogParameters l{{"ad_source", ad_source},
                         {"ad_value", ad_value},
                         {"format", format},
                         {"ad_duration", adDuration},
                         {"ad_click_count", adClickCount}};
  // An unset optional leaves its key out, while a set zero is sent as 0, so the two cases stay
  // distinct in the data.
  if (adClick) l.emplace_back("ad_click", *adClick);
  if (adBounceback) l.emplace_back("ad_bounce_back", *adBounceback);
  l.emplace_back("medationPlatform", medationPlatform);
  return l;
}

std::optional<Vessa::LogParameters> VessaLogATT::GetParameters() {
  // The time is taken when the parameters are built, not when the status was filled in, so a
  // record built later reports a later time.
  return Vessa::LogParameters{{P::status, status}, {"time_since_start", MillisecondsSinceStart()}};
}

std::optional<Vessa::LogParameters> VessaLogGDPR::GetParameters() {
  return Vessa::LogParameters{{P::status, status}, {"time_since_start", MillisecondsSinceStart()}};
}

std::optional<Vessa::LogParameters> VessaLogDownloadLevelData::GetParameters() {
  // Phase is text here, passed on as the download supplied it, unlike the integer phase in the
  // level records.
  return Vessa::LogParameters{{P::phase, phase}, {P::map_id, map_id}};
}

std::optional<Vessa::LogParameters> VessaLogLevelUp::GetParameters() {
  auto l = BaseLogs();
  // An empty character leaves only the level and phase from the base list.
  if (!character.empty()) l.emplace_back(P::character, character);
  return l;
}

std::optional<Vessa::LogParameters> VessaLogUseBooster::GetParameters() {
  auto l = BaseLogs();
  l.emplace_back(P::name, name);
  l.emplace_back(P::placement, placement);
  Where(l, location, screen);
  return l;
}

std::optional<Vessa::LogParameters> VessaLogPostScore::GetParameters() {
  auto l = BaseLogs();
  l.emplace_back(P::score, score);
  l.emplace_back(P::level, level);
  if (!mode.empty()) l.emplace_back(P::mode, mode);
  return l;
}

namespace {
// Shared by tutorial begin and complete, so the two events differ in name alone and can be
// compared step by step. Step 0 is sent too.
Vessa::LogParameters Tutorial(Vessa::LogParameters l, const std::string& placement, int step,
                              const std::string& location, const std::string& screen) {
  l.emplace_back(P::placement, placement);
  l.emplace_back(P::step, step);
  Where(l, location, screen);
  return l;
}
}  // namespace

std::optional<Vessa::LogParameters> VessaLogTutorialBegin::GetParameters() {
  return Tutorial(BaseLogs(), placement, step, location, screen);
}
std::optional<Vessa::LogParameters> VessaLogTutorialComplete::GetParameters() {
  return Tutorial(BaseLogs(), placement, step, location, screen);
}
std::optional<Vessa::LogParameters> VessaLogCrossPromotion::GetParameters() { return BaseLogs(); }

std::optional<Vessa::LogParameters> VessaPaidAdClick::GetParameters() {
  auto l = BaseLogs();
  // The format travels as its enumerator's name, so a record whose format was not filled in still
  // sends the key, with the name of undefined.
  l.emplace_back(P::ad_format, EnumName(ad_format));
  l.emplace_back(P::ad_placement, ad_placement);
  l.emplace_back(P::fb_instance_id, fb_instance_id);
  return l;
}

std::optional<Vessa::LogParameters> VessaLogClickShop::GetParameters() {
  auto l = BaseLogs();
  l.emplace_back(P::action, action);
  return l;
}

std::optional<Vessa::LogParameters> VessaLogShowRate::GetParameters() {
  auto l = BaseLogs();
  // Both enums go through mapping functions of their own and not through EnumName, so the reported
  // text does not have to match the enumerator names.
  l.emplace_back(P::open_by, WireName(open_by));
  l.emplace_back(P::action, ShowRateActionText(action));
  return l;
}

std::optional<Vessa::LogParameters> VessaLogOpenShop::GetParameters() {
  return PlacedAt(BaseLogs(), placement, location, screen);
}

namespace {
// Shared by viewing and cancelling a shop item. Five neighbouring arguments are strings, with the
// id ahead of the type, so a swapped pair would compile and only show up in the data.
Vessa::LogParameters ShopItem(Vessa::LogParameters l, const std::string& placement, const std::string& id,
                              const std::string& type, const std::string& location, const std::string& screen) {
  l.emplace_back(P::placement, placement);
  l.emplace_back(P::item_id, id);
  l.emplace_back(P::item_type, type);
  Where(l, location, screen);
  return l;
}
}  // namespace

std::optional<Vessa::LogParameters> VessaLogViewShopItem::GetParameters() {
  return ShopItem(BaseLogs(), placement, item_id, item_type, location, screen);
}
std::optional<Vessa::LogParameters> VessaLogCancelShopItem::GetParameters() {
  return ShopItem(BaseLogs(), placement, item_id, item_type, location, screen);
}

std::optional<Vessa::LogParameters> VessaLogStartFeature::GetParameters() {
  auto l = BaseLogs();
  l.emplace_back(P::level, level);
  l.emplace_back(P::start_count, start_count);
  return l;
}

std::optional<Vessa::LogParameters> VessaLogEndFeature::GetParameters() {
  auto l = BaseLogs();
  l.emplace_back(P::level, level);
  l.emplace_back(P::start_count, start_count);
  // Sent as text, where level_end passes the raw bool.
  l.emplace_back(P::success, BoolText(success));
  return l;
}

std::optional<Vessa::LogParameters> VessaAppSpentTime::GetParameters() {
  return Timed(BaseLogs(), placement, millisecond, location, screen);
}

}  // namespace oj

namespace oj {
namespace {
// The level-data download of the kernel posts its record through this link.
const bool kDownloadLevelDataLink = [] {
  // Runs as part of initializing the constant, so no set-up call is needed; the kernel calls
  // through the link without knowing the record type. Both strings are copied into a fresh record
  // for each download, posted with logAf false.
  RecordLinks::postDownloadLevelData = [](const std::string& phase, const std::string& mapId) {
    auto log = std::make_shared<VessaLogDownloadLevelData>();
    log->phase = phase;
    log->map_id = mapId;
    log->Post(false, 0);
  };
  // The value carries no meaning; the constant exists so that its initializer runs.
  return true;
}();
}  // namespace
}  // namespace oj
