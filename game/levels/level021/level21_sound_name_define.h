#pragma once
// The pizza level's sound-event name. The sound manager plays nothing by name; the cut is heard
// through the knife's own clip.
namespace oj::Level21_SoundNameDefine {

inline constexpr const char* kCuttingPizza = "event:/gameplay/lv_21/lv21_CuttingPizza";

}  // namespace oj::Level21_SoundNameDefine
