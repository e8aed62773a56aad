// Makes a level's own looping sound follow the sound switch once the scene has started it.
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "game/shell/data_config.h"
#include "game/shell/module.h"

namespace oj {

class GamePlaySoundLoop : public Behaviour {
 public:
  DESCRIBE(GamePlaySoundLoop, Behaviour, Optional(source), Calls(ActionSound))

  Ref<AudioSource> source;     // the level's looping sound
  bool ActionOnSound = false;  // the scene has started it

  void ActionSound() {
    ActionOnSound = true;
    Apply();
  }

 protected:
  void OnEnable() override { connection_ = Module::Event_SoundAction().Connect(this, &GamePlaySoundLoop::Apply); }
  void Start() override { ActionOnSound = false; }
  void OnDisable() override { Module::Event_SoundAction().Disconnect(connection_); }

 private:
  void Apply() {
    if (ActionOnSound && source) source->volume = GameConfig::Data.VolumeSound ? 1.0f : 0.0f;
  }
  ConnectionId connection_ = 0;
};

}  // namespace oj
