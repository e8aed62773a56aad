/*
 * Declares one class per analytics event, pairing the event's name with the fields that become its
 * parameters. A caller fills the public fields or uses the constructor, then calls Post;
 * GetParameters turns the fields into the list. The base decides the context: VessaLogBasic brings
 * level and phase, VessaLogBasicMode adds the mode, and records directly on BaseVessaAnalyticLog
 * carry none of these. Many strings are sent even when left empty, so a forgotten field tends to
 * appear as an empty value and not as a missing key.
 */
#pragma once
// The record catalogue beyond level start and end: screens, UI, currencies, ads, consent and
// downloads, and the records that nothing posts yet.
#include <optional>
#include <string>

#include "analytics/vessa_log_basic.h"

namespace oj {

// Carries level and phase but no mode. Type and name say what was timed; placement, location and
// screen say where.
class VessaLogSpentTime : public VessaLogBasic {
 public:
  std::optional<Vessa::LogParameters> GetParameters() override;
  std::string EventName() const override { return EnumName(EventNameEnum::app_spent_time); }
  std::string type, name;
  std::string placement, location, screen;
  std::int64_t time_msec = 0;  // the game passes whole seconds here
};

// Level, phase and mode come from the base; the record adds which shortcut was clicked and where.
class VessaLogClickIconShortcut : public VessaLogBasicMode {
 public:
  std::optional<Vessa::LogParameters> GetParameters() override;
  std::string EventName() const override { return EnumName(EventNameEnum::click_icon_shortcut); }
  std::string shortcut;
  std::string placement, location, screen;
};

// One event serves every UI element, told apart by name, action and open_by. All three are free
// text and are sent as given.
class VessaLogShowUi : public VessaLogBasicMode {
 public:
  std::optional<Vessa::LogParameters> GetParameters() override;
  std::string EventName() const override { return EnumName(EventNameEnum::show_ui); }
  std::string action, open_by, name;
  std::string placement, location, screen;
};

// The event name is a literal here, so it does not follow changes to EventNameEnum.
class VessaCompleteSceneTime : public VessaLogBasicMode {
 public:
  std::optional<Vessa::LogParameters> GetParameters() override;
  std::string EventName() const override { return "complete_scene_time"; }
  std::string placement, location, screen;
  int millisecond = 0;  // the game passes whole seconds here
};

class VessaLogEarnVirtualCurrency : public VessaLogBasicMode {
 public:
  std::optional<Vessa::LogParameters> GetParameters() override;
  std::string EventName() const override { return EnumName(EventNameEnum::earn_virtual_currency); }
  // The two spend_item fields are sent as item_type and item_id, without the prefix.
  std::string virtual_currency_name, virtual_currency_type, source, spend_item_type, spend_item_id;
  std::string placement, location, screen;
  int value = 0;
  bool is_first_buy = false;
  // Sent under its own key next to the integer value; neither is computed from the other, so the
  // caller fills both.
  float valueGameCurrency = 0;
};

// The counterpart of the earning record, without source and first-buy flag. Its earn_item fields
// use the same item_type and item_id keys.
class VessaLogSpendVirtualCurrency : public VessaLogBasicMode {
 public:
  std::optional<Vessa::LogParameters> GetParameters() override;
  std::string EventName() const override { return EnumName(EventNameEnum::spend_virtual_currency); }
  std::string virtual_currency_name, virtual_currency_type, earn_item_type, earn_item_id;
  std::string placement, location, screen;
  int value = 0;
  float valueGameCurrency = 0;
};

class VessaLogShowInterstitial : public VessaLogBasicMode {
 public:
  std::optional<Vessa::LogParameters> GetParameters() override;
  std::string EventName() const override { return EnumName(EventNameEnum::show_interstitial); }
  std::string placement, location, screen;
  // The post, then the interstitial milestone, once per record however often it is posted.
  void Post(bool logAf, int debugLog) override;

 private:
  // Belongs to the object and is not reset, so showing another ad needs a new record for its
  // milestone count to rise.
  bool milestoneLogged_ = false;
};

// Building this record raises the stored count of rewarded videos. Item type and id are optional
// and are left out when empty.
class VessaLogVideoRewarded : public VessaLogBasicMode {
 public:
  std::optional<Vessa::LogParameters> GetParameters() override;
  std::string EventName() const override { return EnumName(EventNameEnum::video_rewarded); }
  std::string item_type, item_id;
  std::string placement, location, screen;
};

class VessaLogScreenView : public VessaLogBasic {
 public:
  std::optional<Vessa::LogParameters> GetParameters() override;
  std::string EventName() const override { return EnumName(EventNameEnum::screen_view); }
  std::string screen_name, screen_class;
  // False keeps the stored last screen unchanged; the event and the last_screen user property
  // still go out.
  bool saveLastScreen = true;
};

// Sends the same screen_view event as VessaLogScreenView, with the name and class read from stored
// preferences, so there is nothing to fill in.
class VessaLogLastScreenView : public VessaLogBasic {
 public:
  std::optional<Vessa::LogParameters> GetParameters() override;
  std::string EventName() const override { return EnumName(EventNameEnum::screen_view); }
};

class VessaLogAdsState : public BaseVessaAnalyticLog {
 public:
  std::optional<Vessa::LogParameters> GetParameters() override;
  std::string EventName() const override { return EnumName(EventNameEnum::ads_state); }
  // Type comes first and state second, although the parameter list sends the state first. Both are
  // strings, so the compiler will not notice a swap.
  VessaLogAdsState(std::string adsType, std::string adsState)
      : ads_type(std::move(adsType)), ads_state(std::move(adsState)) {}
  // Posts only while the remote switch log_ads_state is on.
  void Post(bool logAf, int debugLog) override;
  std::string ads_type, ads_state;
};

class VessaLogAdDuration : public BaseVessaAnalyticLog {
 public:
  std::optional<Vessa::LogParameters> GetParameters() override;
  std::string EventName() const override { return EnumName(EventNameEnum::ad_duration); }
  // Where a parameter shares a member's name, the outer name in the initializer is the member and
  // the inner one the parameter. In the constructor body that name would mean the moved-from
  // parameter.
  VessaLogAdDuration(std::string mediation, std::string format, std::string adSource, std::string adValue,
                     int adDuration, int adClickCount, std::optional<int> adClick, std::optional<int> adBounceback)
      : medationPlatform(std::move(mediation)),
        format(std::move(format)),
        ad_source(std::move(adSource)),
        ad_value(std::move(adValue)),
        adDuration(adDuration),
        adClickCount(adClickCount),
        adClick(adClick),
        adBounceback(adBounceback) {}
  std::string medationPlatform, format, ad_source, ad_value;
  int adDuration = 0, adClickCount = 0;
  // Unset means unknown and drops the key; zero is a real value and is sent.
  std::optional<int> adClick, adBounceback;
};

// Only the status is filled in by the caller; the time since start-up is added when the parameters
// are built.
class VessaLogATT : public BaseVessaAnalyticLog {
 public:
  std::optional<Vessa::LogParameters> GetParameters() override;
  std::string EventName() const override { return EnumName(EventNameEnum::att_status); }
  std::string status;
};

// Has the same shape as VessaLogATT and differs only in its event name.
class VessaLogGDPR : public BaseVessaAnalyticLog {
 public:
  std::optional<Vessa::LogParameters> GetParameters() override;
  std::string EventName() const override { return EnumName(EventNameEnum::gdpr_status); }
  std::string status;
};

class VessaLogDownloadLevelData : public BaseVessaAnalyticLog {
 public:
  std::optional<Vessa::LogParameters> GetParameters() override;
  std::string EventName() const override { return EnumName(EventNameEnum::download_level_data); }
  // Phase is text and is unrelated to the integer phase field of VessaLogBasic, which this class
  // does not inherit.
  std::string phase, map_id;
};

// ---- Records nothing in the game posts yet ----

class VessaLogLevelUp : public VessaLogBasic {
 public:
  std::optional<Vessa::LogParameters> GetParameters() override;
  std::string EventName() const override { return EnumName(EventNameEnum::level_up); }
  std::string character;
};
class VessaLogUseBooster : public VessaLogBasicMode {
 public:
  std::optional<Vessa::LogParameters> GetParameters() override;
  std::string EventName() const override { return EnumName(EventNameEnum::use_booster); }
  std::string name;
  std::string placement, location, screen;
};
class VessaLogPostScore : public VessaLogBasicMode {
 public:
  std::optional<Vessa::LogParameters> GetParameters() override;
  std::string EventName() const override { return EnumName(EventNameEnum::post_score); }
  // Zero is sent like any other score, unlike level_end, where kUnset leaves the score out.
  int score = 0;
};
class VessaLogTutorialBegin : public VessaLogBasic {
 public:
  std::optional<Vessa::LogParameters> GetParameters() override;
  std::string EventName() const override { return EnumName(EventNameEnum::tutorial_begin); }
  // With no default constructor, placement and step must be given; location and screen stay empty
  // until the caller sets them.
  VessaLogTutorialBegin(std::string p, int s) : step(s) { placement = std::move(p); }
  std::string placement, location, screen;
  int step = 0;
};
// Mirrors VessaLogTutorialBegin; using the same placement and step lets the two events be paired.
class VessaLogTutorialComplete : public VessaLogBasic {
 public:
  std::optional<Vessa::LogParameters> GetParameters() override;
  std::string EventName() const override { return EnumName(EventNameEnum::tutorial_complete); }
  VessaLogTutorialComplete(std::string p, int s) : step(s) { placement = std::move(p); }
  std::string placement, location, screen;
  int step = 0;
};
// Has no fields of its own and sends just level, phase and mode.
class VessaLogCrossPromotion : public VessaLogBasicMode {
 public:
  std::optional<Vessa::LogParameters> GetParameters() override;
  std::string EventName() const override { return EnumName(EventNameEnum::cross_pro); }
};
class VessaPaidAdClick : public VessaLogBasicMode {
 public:
  std::optional<Vessa::LogParameters> GetParameters() override;
  std::string EventName() const override { return EnumName(EventNameEnum::paid_ad_click); }
  // Sent even at this default, so it should be set before posting.
  AdTypeLog ad_format = AdTypeLog::undefined;
  std::string ad_placement, fb_instance_id;
};
class VessaLogClickShop : public VessaLogBasicMode {
 public:
  std::optional<Vessa::LogParameters> GetParameters() override;
  std::string EventName() const override { return EnumName(EventNameEnum::click_shop); }
  std::string action;
};
class VessaLogShowRate : public VessaLogBasicMode {
 public:
  std::optional<Vessa::LogParameters> GetParameters() override;
  std::string EventName() const override { return EnumName(EventNameEnum::show_rate); }
  // The defaults describe a user opening the dialog; other cases must set both fields.
  ShowRateOpenBy open_by = ShowRateOpenBy::user;
  ShowRateAction action = ShowRateAction::open;
};
class VessaLogOpenShop : public VessaLogBasicMode {
 public:
  std::optional<Vessa::LogParameters> GetParameters() override;
  std::string EventName() const override { return EnumName(EventNameEnum::open_shop); }
  std::string placement, location, screen;
};
// Carries level and phase without the mode, as does the cancel record below, which has the same
// fields.
class VessaLogViewShopItem : public VessaLogBasic {
 public:
  std::optional<Vessa::LogParameters> GetParameters() override;
  std::string EventName() const override { return EnumName(EventNameEnum::view_shop_item); }
  std::string item_id, item_type;
  std::string placement, location, screen;
};
class VessaLogCancelShopItem : public VessaLogBasic {
 public:
  std::optional<Vessa::LogParameters> GetParameters() override;
  std::string EventName() const override { return EnumName(EventNameEnum::cancel_shop_item); }
  std::string item_id, item_type;
  std::string placement, location, screen;
};
class VessaLogStartFeature : public VessaLogBasicMode {
 public:
  std::optional<Vessa::LogParameters> GetParameters() override;
  std::string EventName() const override { return EnumName(EventNameEnum::level_start_feature); }
  // Supplied by the caller; the level records' stored start counter is not consulted.
  int start_count = 0;
};
class VessaLogEndFeature : public VessaLogBasicMode {
 public:
  std::optional<Vessa::LogParameters> GetParameters() override;
  std::string EventName() const override { return EnumName(EventNameEnum::level_end_feature); }
  int start_count = 0;
  // Left unset, the record reports a failed feature.
  bool success = false;
};
class VessaAppSpentTime : public VessaLogBasicMode {
 public:
  std::optional<Vessa::LogParameters> GetParameters() override;
  std::string EventName() const override { return "app_spent_time"; }
  std::string placement, location, screen;
  int millisecond = 0;
};

}  // namespace oj
