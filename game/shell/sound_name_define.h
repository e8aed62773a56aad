#pragma once
// The names of sound events that level scripts hand to SoundManager::PlaySound, which plays
// nothing: audible sounds come from clips, the numbered effects and the pick and put sounds.
#include <string>

namespace oj {

// Sound-event names that level scripts pass to SoundManager::PlaySound.
struct SoundNameDefine {
  static constexpr const char* LEVEL_LOSE = "event:/common/Lose";
  static constexpr const char* LEVEL_WIN = "event:/common/Win";
  static constexpr const char* FLESH_N_PAPER_IMPACT = "event:/common/Flesh&Paper_Impact";
  static constexpr const char* METAL_IMPACT = "event:/common/Metal Impact";
  static constexpr const char* PUORING_WATER = "event:/common/Pouring Water";
  static constexpr const char* PUT_POP = "event:/common/Put Pop ";
  static constexpr const char* SCRUB = "event:/common/Scrub";
  static constexpr const char* SPARY_LIQUID_BOTTLE = "event:/common/SprayLiquid_Bottle";
  static constexpr const char* SPARY_LIQUID_SHOWER = "event:/common/SprayLiquid_Shower";
  static constexpr const char* SPARY_LIQUID_TAP = "event:/common/SprayLiquid_Tap";
  static constexpr const char* SWITCH_OFF = "event:/common/Switch Off";
  static constexpr const char* SWITCH_ON = "event:/common/Switch On";
  static constexpr const char* THROW_ITEMS = "event:/common/Throw Items";
  static constexpr const char* WOOD_N_PLASTIC_IMPACT = "event:/common/Wood&Plastic_Impact";

  // soundName followed by a random integer from min to max inclusive.
  static std::string GetSoundName(const std::string& soundName, int min, int max);
};

}  // namespace oj
