#include "game/shell/sound_manager.h"
#include "engine/render/sprite.h"

#include "engine/audio/audio_system.h"
#include "engine/render/camera.h"
#include "game/shell/data_config.h"
#include "game/shell/module.h"
#include "game/shell/sound_name_define.h"
#include "game/shell/ui/ui_control.h"
#include "platform/haptics.h"

namespace oj {

namespace {
constexpr float kMediumImpact = 0.5f;  // the one volume that asks for the medium preset
}

bool SoundManager::SoundOn() { return GameConfig::Data.VolumeSound; }
bool SoundManager::HudShown() { return UIControl::Instance && UIControl::Instance->gameObject().activeInHierarchy(); }

void SoundManager::InitAwake() {
  // Switching sound off silences the loop that is playing, not only the next requests.
  Module::Event_SoundAction().Connect(this, &SoundManager::OnSoundSwitch);
  // The mixer is there from the start, so a level's first sound already follows the switch.
  engine().system<AudioSystem>();
  SilenceLevelSounds();
}

// Every frame: whoever set the switch (the settings popup, the settings file), the level's
// sources follow it before this frame's sounds start.
void SoundManager::Update() { SilenceLevelSounds(); }

void SoundManager::SilenceLevelSounds() {
  if (auto* audio = engine().findSystem<AudioSystem>()) audio->SilenceScenes(!SoundOn());
}

void SoundManager::OnSoundSwitch() {
  SilenceLevelSounds();
  if (!SoundOn() && sourceSoundLoop) sourceSoundLoop->mute = true;
}

std::shared_ptr<AudioClip> SoundManager::Clip(int type) const {
  if (type < 0 || type >= static_cast<int>(sourceClipSounds.size())) return nullptr;
  return sourceClipSounds[static_cast<size_t>(type)];
}

void SoundManager::PlayFx(std::shared_ptr<AudioClip> clip) {
  if (!SoundOn() || !HudShown() || !clip || !sourceSound) return;
  sourceSound->PlayOneShot(std::move(clip));
}

void SoundManager::PlayFx(int type) {
  if (!SoundOn() || !sourceSound) return;
  if (auto clip = Clip(type)) sourceSound->PlayOneShot(clip);
}

void SoundManager::PickObject() {
  if (!SoundOn() || !HudShown() || clipPickObjects.empty() || !sourceSound) return;
  auto& clip = clipPickObjects[static_cast<size_t>(Module::EasyRandom(0, static_cast<int>(clipPickObjects.size())))];
  if (clip) sourceSound->PlayOneShot(clip);
}

void SoundManager::PutObject() {
  if (!SoundOn() || !HudShown() || clipPutObjects.empty() || !sourceSound) return;
  auto& clip = clipPutObjects[static_cast<size_t>(Module::EasyRandom(0, static_cast<int>(clipPutObjects.size())))];
  if (clip) sourceSound->PlayOneShot(clip);
}

void SoundManager::PlayClickButton() {
  if (!SoundOn() || !soundClickButton) return;
  if (auto clip = Clip(0)) soundClickButton->PlayOneShot(clip);
}

void SoundManager::PlayOnCamera(int type) {
  if (!SoundOn()) return;
  auto clip = Clip(type);
  if (!clip) return;
  // A free-standing source at the camera, gone once the clip has played.
  GameObject* o = engine().CreateObject("one shot audio");
  if (Camera* main = Camera::Main()) o->transform().SetPosition(main->transform().position());
  auto* source = o->AddComponent<AudioSource>();
  source->playOnAwake = false;
  source->PlayOneShot(clip);
  engine().scheduler().After(o, clip->length() + 0.1f, [o] { o->engine().Destroy(o); });
}

void SoundManager::OnLoopAudio(std::shared_ptr<AudioClip> clip, bool isLoop) {
  if (!sourceSoundLoop) return;
  if (!clip) sourceSoundLoop->mute = true;
  if (!SoundOn() || !clip) return;
  if (!isLoop && sourceSoundLoop->isPlaying() && !sourceSoundLoop->mute) return;
  sourceSoundLoop->clip = std::move(clip);
  sourceSoundLoop->loop = isLoop;
  sourceSoundLoop->mute = false;
  sourceSoundLoop->Play();
}

void SoundManager::OffLoopAudio() {
  // Always mutes: a loop begun with sound on must not stay audible once sound is off.
  if (sourceSoundLoop) sourceSoundLoop->mute = true;
}

void SoundManager::OnMusic(bool on) {
  if (sourceMusic) sourceMusic->volume = on ? 1.0f : 0.0f;
}

void SoundManager::StopSound() {
  if (sourceSound) sourceSound->Stop();
}

void SoundManager::PlayVibration(float volume) {
  if (!GameConfig::Data.VolumeVibration) return;
  platform::Haptics::Play(volume == kMediumImpact ? platform::HapticPreset::MediumImpact
                                                  : platform::HapticPreset::LightImpact);
}

void SoundManager::PlaySound(const std::string& Debug) { (void)Debug; }

std::string SoundNameDefine::GetSoundName(const std::string& soundName, int min, int max) {
  return soundName + std::to_string(Module::EasyRandom(min, max + 1));
}

}  // namespace oj
