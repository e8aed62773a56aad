#pragma once
// Sound-event names of the animals' house. The sound manager's by-name playback plays nothing,
// so these stay silent; the level's audible sounds are clips.
namespace oj {

struct Level12_SoundNameDefine {
  static constexpr const char* Babychick = "event:/gameplay/lv_12/lv12_Babychick";
  static constexpr const char* Cat = "event:/gameplay/lv_12/lv12_Cat";
  static constexpr const char* Cow = "event:/gameplay/lv_12/lv12_Cow";
  static constexpr const char* Dog = "event:/gameplay/lv_12/lv12_Dog";
  static constexpr const char* Duck = "event:/gameplay/lv_12/lv12_Duck";
  static constexpr const char* Rabbit = "event:/gameplay/lv_12/lv12_Rabbit";
  static constexpr const char* Frog = "event:/gameplay/lv_12/lv12_Frog";
};

}  // namespace oj
