#pragma once
// The windy room's sound-event name. The sound manager's by-name playback plays nothing, so it
// stays silent; the wind heard in the room is the wind's own looping source.
namespace oj {

struct Level22_SoundNameDefine {
  static constexpr const char* WindAmbience = "event:/gameplay/lv_22/lv22_WindAmbience";
};

}  // namespace oj
