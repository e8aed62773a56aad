// The wind's sound: muted from the start when the sound setting is off. The setting is read once,
// so turning sound on during the level leaves the wind silent.
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "game/shell/data_config.h"

namespace oj {

class Level22_Audio : public Behaviour {
 public:
  DESCRIBE(Level22_Audio, Behaviour, Optional(audio))

  Ref<AudioSource> audio;  // the wind's loop

 protected:
  void Start() override {
    if (audio && !GameConfig::Data.VolumeSound) audio->mute = true;
  }
};

}  // namespace oj
