#pragma once
// The popcorn level's sound-event name. The sound manager plays nothing by name; the popping is
// heard through the level's own audio sources.
namespace oj::Level27_SoundNameDefine {

inline constexpr const char* LV_27_POPCORN = "event:/gameplay/lv_27/lv27_Popcorn";

}  // namespace oj::Level27_SoundNameDefine
