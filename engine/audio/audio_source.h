#pragma once
// A sound source on an object:
//
//   AudioSource: {clip: scrub, loop: true, volume: 0.6, playOnAwake: false}
//
// Play starts the clip from its beginning, Pause holds it where it is, UnPause goes on, Stop
// ends it and every one-shot. PlayOneShot overlaps earlier one-shots and the clip. Mute is
// separate from volume: a muted source keeps running silently and keeps its volume.
//
// Sources started in the same frame start together, at the end of that frame. Playing time
// follows the game clock (scaled, times pitch), with or without an audio device, so isPlaying
// turns false once a clip's length has gone by. A disabled source stops.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"

namespace oj {

class AudioSystem;

class AudioSource : public Component {
  DESCRIBE(AudioSource, Component, Optional(clip, volume, mute, loop, playOnAwake, pitch),
           Calls(Play, Stop, Pause, UnPause))

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Plays a clip once over whatever the source is playing; volumeScale multiplies volume.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);

  // The clip or a one-shot is running (a paused clip is not).
  bool isPlaying() const;
  // Seconds into the clip.
  float time() const;

  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;  // 0 to 1
  bool mute = false;
  bool loop = false;
  bool playOnAwake = true;  // plays the clip whenever the source is enabled
  float pitch = 1.0f;       // playing speed; 2 is an octave up and half as long

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;

  struct Voice {
    std::shared_ptr<AudioClip> clip;
    float volumeScale = 1.0f;
    double time = 0;  // seconds into the clip
    bool oneShot = false;
    bool paused = false;
    bool started = false;    // started on the mixer (and on the clock) at a frame's end
    int channel = -1;        // mixer channel, -1 when silent
    int appliedVolume = -1;  // the mixer volume last set on the channel
  };

  AudioSystem& system();
  void EndVoice(Voice& v);

  std::unique_ptr<Voice> main_;
  std::vector<std::unique_ptr<Voice>> oneShots_;
};

}  // namespace oj
