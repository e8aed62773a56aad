/*
 * Keeps the voices of one source: the main clip and any number of one-shots. Play and PlayOneShot
 * merely queue a voice and register the source; AudioSystem starts and advances voices at the end
 * of the frame.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"

namespace oj {

AudioSystem& AudioSource::system() { return engine().system<AudioSystem>(); }

// Ending the main voice destroys it, so the reference must not be used afterwards. A one-shot
// stays in its list until the caller erases it.
void AudioSource::EndVoice(Voice& v) {
  system().Halt(v);
  v.clip = nullptr;  // marks a one-shot for removal
  if (main_.get() == &v) main_.reset();
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
  // The mixer opens with the first sound played, not with the first source.
  if (auto* s = engine().findSystem<AudioSystem>()) s->Remove(this);
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) return;
  // Playing again drops the running voice first, so the clip restarts from its beginning.
  if (main_) EndVoice(*main_);
  if (!clip) return;
  main_ = std::make_unique<Voice>();
  main_->clip = clip;
  system().Add(this);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!isActiveAndEnabled() || !oneShot) return;
  auto v = std::make_unique<Voice>();
  v->clip = std::move(oneShot);
  v->oneShot = true;
  v->volumeScale = volumeScale;
  oneShots_.push_back(std::move(v));
  system().Add(this);
}

void AudioSource::Stop() {
  if (main_) EndVoice(*main_);
  for (auto& v : oneShots_) EndVoice(*v);
  oneShots_.clear();
}

void AudioSource::Pause() {
  if (main_) system().SetPaused(*main_, true);
  for (auto& v : oneShots_) system().SetPaused(*v, true);
}

void AudioSource::UnPause() {
  if (main_) system().SetPaused(*main_, false);
  for (auto& v : oneShots_) system().SetPaused(*v, false);
}

bool AudioSource::isPlaying() const {
  // A voice still waiting for the frame's end already counts as playing.
  if (main_ && !main_->paused) return true;
  for (auto& v : oneShots_)
    if (!v->paused) return true;
  return false;
}

float AudioSource::time() const { return main_ ? static_cast<float>(main_->time) : 0.0f; }

}  // namespace oj
