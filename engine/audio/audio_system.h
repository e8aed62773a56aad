#pragma once
// Plays the audio sources of the running engine through the mixer.
//
// With no audio device (or when the mixer cannot open one) the game runs silently and every
// source behaves as it would with sound: clips run on the game clock for their length. At the
// end of each frame the clocks advance, finished sounds end, and the sounds started during the
// frame start together on the device. Every voice is mixed below full level so that several
// loud sounds at once still do not clip. A decoded sound stays while it plays and for a while
// after its last start; then it is let go, and decoded again if it plays again.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

struct Mix_Chunk;

namespace oj {

class AudioSystem : public System {
 public:
  // Each voice plays at this fraction of full level: half (-6 dB) leaves room for two sounds at
  // full level, or four at the sound build's -3 dBFS peaks, before the sum could clip.
  static constexpr float kHeadroom = 0.5f;
  static constexpr int kSampleRate = 44100;  // the sound build's rate; no resampling on load

  explicit AudioSystem(Engine& engine);
  SystemOrder order() const override { return SystemOrder::Audio; }
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  bool hasDevice() const { return open_; }
  // Sources playing or holding a sound.
  int activeSources() const { return static_cast<int>(sources_.size()); }
  const std::vector<AudioSource*>& sources() const { return sources_; }
  // Decoded sounds held now, at every pitch.
  size_t decodedSounds() const { return chunks_.size(); }

  // The mixer's volume (0 to 128) on the channel of a source's clip; -1 when it has none.
  int ChannelVolume(const AudioSource& source) const;

  // While on, the sources of every scene but the persistent one (a level's own sounds) play
  // silently: they keep running on their clocks, as a muted source does, and are heard again
  // with their own volume and mute once it is off. It takes effect at the end of the frame,
  // for sounds already playing too.
  void SilenceScenes(bool on) { silenceScenes_ = on; }
  bool scenesSilenced() const { return silenceScenes_; }
  // The level (0 to 1) a source plays at now: its volume, or 0 when muted or silenced.
  float Level(const AudioSource& source) const;

  void OnEndOfFrame() override;

 private:
  friend class AudioSource;
  using Voice = AudioSource::Voice;

  struct Chunk {
    Mix_Chunk* chunk = nullptr;
    std::vector<std::uint8_t> samples;  // owned samples of a chunk resampled for a pitch
    std::uint64_t lastUse = 0;          // the frame it was last started on
  };

  void Add(AudioSource* source);
  void Remove(AudioSource* source);
  void Halt(Voice& v);
  void SetPaused(Voice& v, bool paused);
  void Start(AudioSource& source, Voice& v);
  void ApplyVolume(const AudioSource& source, Voice& v);
  bool Silent(const AudioSource& source) const;
  int FreeChannel();
  Mix_Chunk* ChunkFor(const AudioClip& clip, float pitch);
  // Lets go of the decoded sounds that no channel plays and nothing started for a while.
  void DropUnplayed();

  Engine& engine_;
  bool sdlAudio_ = false;
  bool open_ = false;
  std::uint32_t device_ = 0;  // the mixer's device, locked while a frame's sounds start
  std::vector<AudioSource*> sources_;
  std::vector<const Voice*> channelOwner_;               // which voice holds each mixer channel
  std::map<std::pair<std::string, int>, Chunk> chunks_;  // by file and pitch in hundredths
  bool silenceScenes_ = false;
  std::uint64_t frame_ = 0;  // frames ended so far
};

}  // namespace oj
