/*
 * Ties the analytics vocabulary to scoped enums, so that callers pass members and WireName turns
 * them into the text that is sent. The two long enums carry hand-written name tables that must
 * stay in step with their members, while the shorter ones are declared through OJ_ENUM. Renaming a
 * member that is sent under its own name changes the data received, not just the code.
 */
#pragma once
// Enumerations whose member names are the names sent on the wire: events, parameters, user
// properties and fixed values. The spellings are the wire's own.
#include "engine/core/reflect.h"

namespace oj {

// Event names, in declaration order.
enum class EventNameEnum {
  // No member has an explicit value, so they count up from 0 in this order and each value doubles
  // as an index into the table below.
  app_loading,
  game_scene_level,
  // show_video, video_rewarded and show_interstitial also exist in EventNameEnumForAf with the
  // same spelling. A rename here does not carry over to the attribution events.
  show_video,
  video_rewarded,
  show_interstitial,
  level_start,
  ctr_impression,
  paid_ad_click,
  level_end,
  level_up,
  use_booster,
  post_score,
  app_spent_time,
  tutorial_begin,
  tutorial_complete,
  screen_view,
  earn_virtual_currency,
  spend_virtual_currency,
  show_rate,
  click_icon_shortcut,
  click_shop,
  // paid_ad_impression, ad_impression and ctr_impression are three separate events; they cannot
  // stand in for one another even though the names are close.
  paid_ad_impression,
  cross_pro,
  view_shop_item,
  cancel_shop_item,
  open_shop,
  show_ui,
  att_status,
  // This spelling is also the one Google Analytics uses for its own ad revenue event, as
  // screen_view and the virtual currency events are for theirs.
  ad_impression,
  gdpr_status,
  download_level_data,
  // The two feature events are distinct from level_start and level_end, so a count of one pair
  // does not include the other.
  level_start_feature,
  level_end_feature,
  ads_state,
  ad_duration
};
// The argument is unnamed because only its type matters: it selects this overload among the enums'
// tables. Position is the only link between member and text, and the compiler does not check it.
// If "level_up" at index 9 were left out, level_up would be read as "use_booster", and ad_duration
// at 34 would land on the closing nullptr.
inline const char* const* OjEnumRawNames(EventNameEnum) {
  // The array is static so that the returned pointer stays valid for the whole run. The nullptr
  // marks the end for a reader that has no count, so new names go before it.
  static const char* const names[] = {"app_loading",
                                      "game_scene_level",
                                      "show_video",
                                      "video_rewarded",
                                      "show_interstitial",
                                      "level_start",
                                      "ctr_impression",
                                      "paid_ad_click",
                                      "level_end",
                                      "level_up",
                                      "use_booster",
                                      "post_score",
                                      "app_spent_time",
                                      "tutorial_begin",
                                      "tutorial_complete",
                                      "screen_view",
                                      "earn_virtual_currency",
                                      "spend_virtual_currency",
                                      "show_rate",
                                      "click_icon_shortcut",
                                      "click_shop",
                                      "paid_ad_impression",
                                      "cross_pro",
                                      "view_shop_item",
                                      "cancel_shop_item",
                                      "open_shop",
                                      "show_ui",
                                      "att_status",
                                      "ad_impression",
                                      "gdpr_status",
                                      "download_level_data",
                                      "level_start_feature",
                                      "level_end_feature",
                                      "ads_state",
                                      "ad_duration",
                                      nullptr};
  return names;
}

// Parameter names, in declaration order.
enum class ParameterEnum {
  // placement, placement_name and ad_placement are three different names on the wire, so a value
  // sent under one is not found under the others.
  placement,
  af_adrev_ad_type,
  log_level,
  value,
  name,
  // level, mode and continue_with are also members of UserPropertyName. The scoped enums keep the
  // parameter and the user property apart in code although their text is the same.
  level,
  ad_format,
  ad_value,
  placement_name,
  fb_instance_id,
  mode,
  use_booster_count,
  play_time,
  move_count,
  score,
  highest_score,
  success,
  lose_cause,
  is_first_play,
  character,
  // time_msec and the later millisecond are separate names; using one for the other would split a
  // series of values over two parameters.
  time_msec,
  screen_name,
  screen_class,
  item_type,
  item_id,
  open_by,
  action,
  shortcut,
  virtual_currency_name,
  ad_placement,
  ad_source,
  ad_platform,
  sn_ltv_iaa,
  ad_id,
  step,
  currency,
  is_first_buy,
  spent,
  virtual_currency_type,
  amount,
  phase,
  continue_with,
  continue_times,
  source,
  millisecond,
  start_count,
  prev_use_booster_count,
  type,
  status,
  map_id,
  location,
  screen,
  value_game_currency
};
// The same rule holds here: 53 names, from placement at 0 to value_game_currency at 52, in the
// order of the members. A parameter inserted in the middle needs its string at the same place, or
// the names after it are sent for the wrong parameters.
inline const char* const* OjEnumRawNames(ParameterEnum) {
  static const char* const names[] = {"placement",
                                      "af_adrev_ad_type",
                                      "log_level",
                                      "value",
                                      "name",
                                      "level",
                                      "ad_format",
                                      "ad_value",
                                      "placement_name",
                                      "fb_instance_id",
                                      "mode",
                                      "use_booster_count",
                                      "play_time",
                                      "move_count",
                                      "score",
                                      "highest_score",
                                      "success",
                                      "lose_cause",
                                      "is_first_play",
                                      "character",
                                      "time_msec",
                                      "screen_name",
                                      "screen_class",
                                      "item_type",
                                      "item_id",
                                      "open_by",
                                      "action",
                                      "shortcut",
                                      "virtual_currency_name",
                                      "ad_placement",
                                      "ad_source",
                                      "ad_platform",
                                      "sn_ltv_iaa",
                                      "ad_id",
                                      "step",
                                      "currency",
                                      "is_first_buy",
                                      "spent",
                                      "virtual_currency_type",
                                      "amount",
                                      "phase",
                                      "continue_with",
                                      "continue_times",
                                      "source",
                                      "millisecond",
                                      "start_count",
                                      "prev_use_booster_count",
                                      "type",
                                      "status",
                                      "map_id",
                                      "location",
                                      "screen",
                                      "value_game_currency",
                                      nullptr};
  return names;
}

// Attribution event names.
OJ_ENUM(EventNameEnumForAf, af_ad_view, video_rewarded, show_interstitial, show_video)
// Firebase user property names set by records.
OJ_ENUM(UserPropertyName, last_screen, level, mode, continue_with, rwd_count)
// Once-per-install events; the member name is the event name and its preference key.
OJ_ENUM(FireBaseDefaultEvent, my_first_open, my_first_game_play, my_first_action, my_first_game_win)
// Fixed values: the screen names of the full-screen ad screens, and a placement.
OJ_ENUM(ParameterValue, IntersAds, RewardedAds, ad_break)
// How the device reaches the network.
OJ_ENUM(network_connect_type, none, wifi, mobile, other)
// Names of consent records.
OJ_ENUM(vessa_log_enum, cmp_impression, cmp_user_consent, cmp_user_do_not_consent)
// How a level start came about.
OJ_ENUM(StartLevelType, New, Revive, NextPhase)
// The mediation platform, sent as ad_platform.
OJ_ENUM(AdsPlatform, applovinmax, googleadmob, ironsource)
// Ad formats, sent as ad_format.
OJ_ENUM(AdTypeLog, undefined, banner, interstitial, native, video, rewarded_video, rewarded, mraid, mrec, offer_wall,
        playable, more_apps, video_interstitial, medium, custom, banner_interstitial, app_open, other, native_banner)
OJ_ENUM(ShowRateOpenBy, user, auto_)
OJ_ENUM(ShowRateAction, open, star_0, rate_now, other_star, star_5, star_4, close)

template <class E>
std::string WireName(E e) {
  // This template covers enums whose text is the member name. ShowRateOpenBy goes to the overload
  // below instead, because C++ prefers a non-template function when both match equally well;
  // without it, auto_ would be sent with its underscore.
  return EnumName(e);
}
// `auto` is a keyword: the member is spelled with a trailing underscore and sent without it.
inline std::string WireName(ShowRateOpenBy e) { return e == ShowRateOpenBy::user ? "user" : "auto"; }
std::string ShowRateActionText(ShowRateAction a);

}  // namespace oj
