#pragma once
// The blender level's sound-event name. The sound manager plays nothing by name; the blender's
// hum comes from the numbered clip list instead.
namespace oj::Level15_SoundNameDefine {

inline constexpr const char* kBlender = "event:/gameplay/lv_15/lv15_Blender";

}  // namespace oj::Level15_SoundNameDefine
