#pragma once
// Classifies the player by acquisition campaign and by paying behaviour from remote
// configuration, keeping the campaign class in preferences; and a customer user id maker.
#include <optional>
#include <string>

#include "engine/core/reflect.h"
#include "kernel/player_prefs.h"

namespace oj {

OJ_ENUM(UserCampaignSegment, Organic, IAA, IAP, Hybrid)
OJ_ENUM(UserPaySegment, None, Minows, SpecialMinows, Dolphin, DolphinNoads, MidDolphin, DolphinRetarget, Whale,
        WhaleRetarget1, WhaleRetarget2)

struct UserSegment {
  // Must run before the other operations.
  static void InitOnStart();
  static void SetUserSegment(const std::string& campaign_type, const std::string& campaignFull);
  static void SetUserCampaignSegment(UserCampaignSegment segment);
  static void SetUserPaySegment(UserPaySegment segment) { userPaySegment = segment; }

  static inline std::optional<PlayerPrefString> campaignType;
  static inline std::optional<PlayerPrefString> userSegmentSave;
  static inline UserCampaignSegment userCampaignSegment = UserCampaignSegment::Organic;
  static inline UserPaySegment userPaySegment = UserPaySegment::None;
};

struct VessaSdkContants {};

namespace VessaULK {
struct Util {
  static constexpr const char* AUTO_ID_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static constexpr int AUTO_ID_LENGTH = 24;
  static std::string generateVessaULKUserID();
  static std::string _AutoId();
};
}  // namespace VessaULK

}  // namespace oj
