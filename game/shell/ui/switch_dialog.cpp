/*
 * Keeps three on/off settings in GameConfig::Data and the switch handles in step with them. A tap
 * flips the stored value first, then redraws from it and tracks the result, so the later steps all
 * see the new state. Music and sound also raise a Module event; vibration has none.
 */
#include "game/shell/ui/switch_dialog.h"

#include "game/shell/data_config.h"
#include "game/shell/module.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui/popup_look.h"

namespace oj {

void SwitchDialog::Start() {
  ShowSwitches();
  btnMusic->SetUpEvent([this] { OnMusic(); });
  btnSound->SetUpEvent([this] { OnSound(); });
  btnVibration->SetUpEvent([this] { OnVibration(); });
}

void SwitchDialog::ShowSwitches() {
  OnShowMusic();
  OnShowSound();
  OnShowVibration();
}

// Applies the setting as well as drawing it, so ShowSwitches, which a popup may call on opening,
// also sets the music on or off again.
void SwitchDialog::OnShowMusic() {
  ShowSwitch(*imgHandleMusic, sprOnOffHandle, GameConfig::Data.VolumeMusic);
  if (SoundManager::Instance) SoundManager::Instance->OnMusic(GameConfig::Data.VolumeMusic);
}

void SwitchDialog::OnShowSound() { ShowSwitch(*imgHandleSound, sprOnOffHandle, GameConfig::Data.VolumeSound); }

void SwitchDialog::OnShowVibration() {
  ShowSwitch(*imgHandleVibration, sprOnOffHandle, GameConfig::Data.VolumeVibration);
}

void SwitchDialog::OnMusic() {
  GameConfig::Data.VolumeMusic = !GameConfig::Data.VolumeMusic;
  OnShowMusic();
  Module::Action_EventMusicAction();
  TrackSwitch(SwitchShortcut("music_", GameConfig::Data.VolumeMusic));
}

void SwitchDialog::OnSound() {
  GameConfig::Data.VolumeSound = !GameConfig::Data.VolumeSound;
  OnShowSound();
  Module::Action_EventSoundAction();
  TrackSwitch(SwitchShortcut("sound_", GameConfig::Data.VolumeSound));
}

void SwitchDialog::OnVibration() {
  GameConfig::Data.VolumeVibration = !GameConfig::Data.VolumeVibration;
  OnShowVibration();
  TrackSwitch(SwitchShortcut("vibration_", GameConfig::Data.VolumeVibration));
}

}  // namespace oj
