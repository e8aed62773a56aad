#pragma once
// Sound-event names of the chopping level. The sound manager's by-name playback plays nothing,
// so these stay silent; the level's audible sounds are clips and numbered effects.
namespace oj {

struct Level4_SoundNameDefine {
  static constexpr const char* ChoppingFood = "event:/gameplay/lv_4/lv4_Chopping Food";
  static constexpr const char* Fry = "event:/gameplay/lv_4/lv4_Fry";
  static constexpr const char* PouringMayo = "event:/gameplay/lv_4/lv4_Pouring Mayo";
};

}  // namespace oj
