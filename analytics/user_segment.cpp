/*
 * Sorts the player into a campaign class and a paying class using remote configuration.
 * InitOnStart creates the preference objects, reads the paying class and restores the campaign
 * class saved by an earlier run. SetUserSegment then matches the campaign name against a table of
 * texts for each class, and saves the first match. The last part makes user ids from the clock and
 * random characters.
 */
#include "analytics/user_segment.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/core/asset.h"
#include "kernel/remote_config_helper.h"
#include "kernel/ui_debug_log.h"
#include "platform/storage/bounded_json.h"

namespace oj {
namespace {

std::string Lower(std::string s) {
  // The unsigned char parameter matters: passing a negative char to tolower is undefined.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

}  // namespace

void UserSegment::InitOnStart() {
  campaignType.emplace("VESSA_CAMPAIGN_TYPE", "");
  userSegmentSave.emplace("VESSA_USER_SEGMENT", "");
  std::string payer = RemoteConfigHelper::GetValueString(std::string("payer_segment"));
  // An unknown name is reported and leaves the segment as it was.
  if (!payer.empty() && !EnumFromName(payer, &userPaySegment))
    UIDebugLog::Log("unknown payer_segment " + payer, false, LogType::Service);
  std::string saved = userSegmentSave->Value();
  if (!saved.empty() && !EnumFromName(saved, &userCampaignSegment))
    UIDebugLog::Log("unknown stored user segment " + saved, false, LogType::Service);
}

void UserSegment::SetUserSegment(const std::string& campaign_type, const std::string& campaignFull) {
  if (!campaignType) InitOnStart();
  // Stored before the table is looked up, so the type is kept even when no class matches.
  campaignType->SetValue(campaign_type);
  std::string table = RemoteConfigHelper::GetValueString(std::string("campaign_segment"));
  // The bundled asset is a fallback, read only when remote configuration gives no table.
  if (table.empty())
    if (auto text = Resources::Load<TextAsset>("campaign_segment")) table = text->text;
  if (table.empty()) return;
  // The ordered kind keeps the entries as written, and the first match wins. With IAP listing
  // "pay" before IAA listing "ads", the campaign "Pay_Ads" becomes IAP; a plain json object would
  // sort the names and try IAA first. If nothing matches, the previous class stays.
  auto j = platform::ParseBoundedJsonOrDiscarded<nlohmann::ordered_json>(table);
  if (!j.is_object()) {
    UIDebugLog::Log("campaign_segment is not a JSON object", false, LogType::Service);
    return;
  }
  std::string campaign = Lower(campaignFull);
  for (auto& [name, texts] : j.items()) {
    UserCampaignSegment segment;
    if (!EnumFromName(name, &segment) || !texts.is_array()) {
      UIDebugLog::Log("campaign_segment has an unknown entry " + name, false, LogType::Service);
      continue;
    }
    for (auto& t : texts) {
      if (!t.is_string()) continue;
      if (campaign.find(Lower(t.get<std::string>())) != std::string::npos) {
        userCampaignSegment = segment;
        userSegmentSave->SetValue(EnumName(segment));
        return;
      }
    }
  }
}

void UserSegment::SetUserCampaignSegment(UserCampaignSegment segment) {
  if (!userSegmentSave) InitOnStart();
  userSegmentSave->SetValue(EnumName(segment));
}

namespace VessaULK {

std::string Util::_AutoId() {
  static std::mt19937 rand{std::random_device{}()};
  // Both bounds are inclusive, giving 62 indexes for the 62 characters of the alphabet. Changing
  // the alphabet's length means changing this range.
  std::uniform_int_distribution<int> pick(0, 61);
  std::string s;
  for (int i = 0; i < AUTO_ID_LENGTH; ++i) s += AUTO_ID_ALPHABET[pick(rand)];
  return s;
}

std::string Util::generateVessaULKUserID() {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
  return std::to_string(ms.count()) + "-" + _AutoId();
}

}  // namespace VessaULK
}  // namespace oj
