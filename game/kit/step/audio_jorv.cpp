// Two ways for a step scene to play a sound of its own when it starts: on a source of the scene
// (only with sound on), or on the sound manager's shared loop source.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "game/shell/data_config.h"
#include "game/shell/sound_manager.h"

namespace oj {

class Audio_Jorv : public Behaviour {
 public:
  DESCRIBE(Audio_Jorv, Behaviour, Required(audioSource), Optional(soundClip, isLoop))

  Ref<AudioSource> audioSource;
  std::shared_ptr<AudioClip> soundClip;
  bool isLoop = false;

 protected:
  void Start() override {
    if (GameConfig::Data.VolumeSound) {
      audioSource->mute = false;
      audioSource->loop = isLoop;
      audioSource->clip = soundClip;
      audioSource->Play();
    } else {
      audioSource->mute = true;
      audioSource->loop = false;
    }
  }
};

class Sound_Jorv : public Behaviour {
 public:
  DESCRIBE(Sound_Jorv, Behaviour, Optional(soundClip, isLoop))

  std::shared_ptr<AudioClip> soundClip;
  bool isLoop = false;

 protected:
  void Start() override {
    if (SoundManager::Instance) SoundManager::Instance->OnLoopAudio(soundClip, isLoop);
  }
  // Silences the shared loop source.
  void OnDisable() override {
    if (SoundManager::Instance) SoundManager::Instance->OnLoopAudio(nullptr, false);
  }
};

}  // namespace oj
