#pragma once
// The one entry for sound effects, the looping sound of drags and ambience, the music volume and
// vibration. It honours the settings record's switches; effects of objects behind the home
// screen stay silent because clip, pick and put sounds only play while the HUD is shown. The
// sound switch also holds for every audio source a level owns: while it is off they play
// silently, those already playing included, so no level script has to test it.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/shell/singleton.h"

namespace oj {

class SoundManager : public Singleton<SoundManager> {
 public:
  DESCRIBE(SoundManager, Behaviour,
           Optional(sourceSound, sourceSoundLoop, soundClickButton, sourceMusic, sourceClipSounds, clipPickObjects,
                    clipPutObjects),
           Calls(PlayClickButton, PlayOnCamera, OffLoopAudio, OnMusic, StopSound, PickObject, PutObject))

  Ref<AudioSource> sourceSound;       // one-shot effects
  Ref<AudioSource> sourceSoundLoop;   // the one looping (or held) sound
  Ref<AudioSource> soundClickButton;  // button clicks
  Ref<AudioSource> sourceMusic;       // background music; only its volume is set here
  // Effects by index: 0 click, 1 lose, 2 win, the others chosen by level scripts.
  std::vector<std::shared_ptr<AudioClip>> sourceClipSounds;
  std::vector<std::shared_ptr<AudioClip>> clipPickObjects;  // one drawn at random per pick-up
  std::vector<std::shared_ptr<AudioClip>> clipPutObjects;   // one drawn at random per put-down

  void PlayFx(std::shared_ptr<AudioClip> clip);
  void PlayFx(int type);
  void PickObject();
  void PutObject();
  void PlayClickButton();
  void PlayOnCamera(int type);
  void OnLoopAudio(std::shared_ptr<AudioClip> clip, bool isLoop);
  // Mutes the loop source; it keeps running silently.
  void OffLoopAudio();
  void OnMusic(bool on);
  void StopSound();
  // Medium impact for exactly 0.5, light for anything else; nothing with vibration off.
  void PlayVibration(float volume);
  // A hook for sound-event names; plays nothing.
  void PlaySound(const std::string& Debug);

  static bool SoundOn();
  static bool HudShown();

 protected:
  void InitAwake() override;
  void Update() override;

 private:
  void OnSoundSwitch();
  // Level sources follow the sound switch.
  void SilenceLevelSounds();
  std::shared_ptr<AudioClip> Clip(int type) const;
};

}  // namespace oj
