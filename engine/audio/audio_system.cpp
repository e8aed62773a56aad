/*
 * Plays the voices of all registered sources through SDL_mixer and keeps a clock for each voice
 * that runs whether or not it can be heard. OnEndOfFrame drives everything: it advances clocks and
 * ends finished voices, starts the waiting ones together, then refreshes volumes. Decoded sounds
 * are cached by file and pitch and swept out when unused. channelOwner_ says which voice holds
 * each mixer channel, and a voice's channel index must agree with it.
 */
#include "engine/audio/audio_system.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"

namespace oj {

namespace {

constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 256;
constexpr int kBufferFrames = 1024;  // about 23 ms at 44.1 kHz
// Pitches the mixer plays, as the range over which resampling still sounds like the clip.
constexpr float kMinPitch = 0.1f;
constexpr float kMaxPitch = 4.0f;
// A decoded sound that no channel plays is let go after this many frames (10 s of steps)
// without a start; the sweep looks once a second.
constexpr std::uint64_t kKeepUnplayedFrames = 600;
constexpr std::uint64_t kSweepFrames = 60;

}  // namespace

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log(std::string("audio: no audio device, playing silently (") + SDL_GetError() + ")");
    return;
  }
  // The two flags record how far opening got, so the destructor undoes just those steps. If either
  // step fails the system still works, with clocks but no sound.
  sdlAudio_ = true;
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
    Log(std::string("audio: the mixer found no device, playing silently (") + Mix_GetError() + ")");
    return;
  }
  open_ = true;
  Mix_AllocateChannels(kFirstChannels);
  // Must stay as long as the number of channels allocated in the mixer, since both are indexed by
  // the same channel number.
  channelOwner_.assign(kFirstChannels, nullptr);
  // The mixer keeps its device id to itself; it is the one device this process has open.
  for (SDL_AudioDeviceID id = 1; id < 64; ++id)
    if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) {
      device_ = id;
      break;
    }
}

AudioSystem::~AudioSystem() {
  // Voices belong to their sources, so they are told to forget their channels before the mixer
  // closes.
  for (AudioSource* s : sources_) {
    if (s->main_) s->main_->channel = -1;
    for (auto& v : s->oneShots_) v->channel = -1;
  }
  if (open_) {
    Mix_HaltChannel(-1);
    for (auto& [key, c] : chunks_) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
  }
  if (sdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioSystem::Add(AudioSource* source) {
  // A source is listed once however often it plays; a second entry would advance its clocks twice
  // a frame.
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void AudioSystem::Remove(AudioSource* source) { std::erase(sources_, source); }

void AudioSystem::Halt(Voice& v) {
  if (v.channel >= 0) {
    Mix_HaltChannel(v.channel);
    channelOwner_[static_cast<size_t>(v.channel)] = nullptr;
    v.channel = -1;
  }
}

void AudioSystem::SetPaused(Voice& v, bool paused) {
  v.paused = paused;
  if (v.channel < 0) return;
  if (paused) {
    Mix_Pause(v.channel);
  } else {
    Mix_Resume(v.channel);
  }
}

int AudioSystem::FreeChannel() {
  // A channel is free when no voice owns it, whatever the mixer says about it.
  for (size_t i = 0; i < channelOwner_.size(); ++i) {
    if (channelOwner_[i]) continue;
    // A channel whose sound outlived its clock (a slowed game) is cut before it is reused.
    if (Mix_Playing(static_cast<int>(i))) Mix_HaltChannel(static_cast<int>(i));
    return static_cast<int>(i);
  }
  if (channelOwner_.size() >= static_cast<size_t>(kMaxChannels)) return -1;
  const int first = static_cast<int>(channelOwner_.size());
  // Doubling takes the pool from 32 to 64, 128 and 256, after which the answer is -1. The first of
  // the new channels is returned, as the old ones are all owned.
  Mix_AllocateChannels(first * 2);
  channelOwner_.resize(static_cast<size_t>(first) * 2, nullptr);
  return first;
}

Mix_Chunk* AudioSystem::ChunkFor(const AudioClip& clip, float pitch) {
  pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
  // Rounding to hundredths lets near-equal pitches share one decoded sound: 1.004 and 1.0 both use
  // key 100.
  const int hundredths = static_cast<int>(std::lround(pitch * 100));
  auto key = std::make_pair(clip.file().string(), hundredths);
  if (auto it = chunks_.find(key); it != chunks_.end()) {
    it->second.lastUse = frame_;
    return it->second.chunk;
  }

  Chunk made;
  if (hundredths == 100) {
    made.chunk = Mix_LoadWAV(clip.file().string().c_str());
    if (!made.chunk) LogError("audio: cannot load " + clip.file().string() + ": " + Mix_GetError());
  } else if (Mix_Chunk* base = ChunkFor(clip, 1.0f)) {
    // The base sound comes from this same function at pitch 1, which takes the loading branch, so
    // the recursion goes one level deep.
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // The resampler handles signed 16-bit samples. For other mixer formats the unpitched sound is
    // returned, and nothing is cached under this pitch.
    if (format != AUDIO_S16SYS || channels <= 0) return base;
    // Linear resampling: a pitch of p plays the clip p times as fast.
    const auto* in = reinterpret_cast<const Sint16*>(base->abuf);
    const size_t inFrames = base->alen / (sizeof(Sint16) * static_cast<size_t>(channels));
    const double step = hundredths / 100.0;
    // At pitch 2, 44100 input frames become 22050; at pitch 0.5 they become 88200.
    const auto outFrames = static_cast<size_t>(static_cast<double>(inFrames) / step);
    made.samples.resize(outFrames * static_cast<size_t>(channels) * sizeof(Sint16));
    auto* out = reinterpret_cast<Sint16*>(made.samples.data());
    for (size_t f = 0; f < outFrames; ++f) {
      // With a step of 1.5, output frame 1 reads at 1.5, halfway between input frames 1 and 2. The
      // clamp on j keeps the last frame from reading past the end.
      const double at = static_cast<double>(f) * step;
      const auto i = static_cast<size_t>(at);
      const double frac = at - static_cast<double>(i);
      const size_t j = std::min(i + 1, inFrames - 1);
      for (int c = 0; c < channels; ++c) {
        const double a = in[i * static_cast<size_t>(channels) + static_cast<size_t>(c)];
        const double b = in[j * static_cast<size_t>(channels) + static_cast<size_t>(c)];
        out[f * static_cast<size_t>(channels) + static_cast<size_t>(c)] = static_cast<Sint16>(a + (b - a) * frac);
      }
    }
    // The mixer chunk points into this buffer instead of copying it, so the samples have to stay
    // in the cache entry for as long as the chunk is used.
    made.chunk = Mix_QuickLoad_RAW(made.samples.data(), static_cast<Uint32>(made.samples.size()));
  }
  // A failure is not cached, so the next start tries the file again.
  if (!made.chunk) return nullptr;
  made.lastUse = frame_;
  Mix_Chunk* chunk = made.chunk;
  chunks_.emplace(std::move(key), std::move(made));
  return chunk;
}

bool AudioSystem::Silent(const AudioSource& source) const {
  // Silencing scenes spares sources in a persistent scene, but their own mute still applies.
  return source.mute || (silenceScenes_ && !source.gameObject().scene().persistent());
}

float AudioSystem::Level(const AudioSource& source) const {
  return Silent(source) ? 0.0f : std::clamp(source.volume, 0.0f, 1.0f);
}

void AudioSystem::ApplyVolume(const AudioSource& source, Voice& v) {
  if (v.channel < 0) return;
  // The product is clamped, not its factors: volume 0.8 with a scale of 1.5 gives 1.2 and plays at
  // 1.
  const float level = Silent(source) ? 0.0f : std::clamp(source.volume * v.volumeScale, 0.0f, 1.0f);
  const int mixerVolume = static_cast<int>(std::lround(level * kHeadroom * MIX_MAX_VOLUME));
  if (mixerVolume == v.appliedVolume) return;
  Mix_Volume(v.channel, mixerVolume);
  v.appliedVolume = mixerVolume;
}

void AudioSystem::Start(AudioSource& source, Voice& v) {
  // The clock starts before anything can fail, so a voice without a mixer, sound or channel still
  // runs for its length and ends on time.
  v.started = true;
  v.time = 0;
  if (!open_) return;
  Mix_Chunk* chunk = ChunkFor(*v.clip, source.pitch);
  if (!chunk) return;
  const int channel = FreeChannel();
  if (channel < 0) return;  // every channel busy: this one plays silently on its clock
  v.channel = channel;
  // No real mixer volume is -1, so the next ApplyVolume is sure to set the channel, which may
  // still carry its last user's level.
  v.appliedVolume = -1;
  channelOwner_[static_cast<size_t>(channel)] = &v;
  ApplyVolume(source, v);  // before it sounds, so that it never starts at the mixer's default level
  // One-shots ignore the source's loop setting. To the mixer, -1 means repeat without end and 0
  // means play once.
  const bool loops = !v.oneShot && source.loop;
  if (Mix_PlayChannel(channel, chunk, loops ? -1 : 0) < 0) {
    channelOwner_[static_cast<size_t>(channel)] = nullptr;
    v.channel = -1;
  }
}

int AudioSystem::ChannelVolume(const AudioSource& source) const {
  if (!source.main_ || source.main_->channel < 0) return -1;
  // Passing -1 asks the mixer for the current volume without changing it.
  return Mix_Volume(source.main_->channel, -1);
}

void AudioSystem::OnEndOfFrame() {
  const double dt = engine_.time().delta;
  // Works on a copy, so that changes to the registered list do not disturb the loops below.
  auto sources = sources_;
  // Clocks first: a sound started during this frame has not played any of it yet.
  for (AudioSource* s : sources) {
    // A negative pitch counts as 0, which holds the clock still.
    const double rate = std::max(s->pitch, 0.0f);
    auto advance = [&](Voice& v) {
      if (!v.started || v.paused) return true;
      const double length = v.clip->length();
      v.time += dt * rate;
      if (v.time < length) return true;
      // A loop of length 2 at 1.9 that advances by 0.25 wraps to 0.15, keeping the overshoot. A
      // clip of length 0 ends even when looping, which also avoids a remainder by zero.
      if (!v.oneShot && s->loop && length > 0) {
        v.time = std::fmod(v.time, length);
        return true;
      }
      return false;
    };
    if (s->main_ && !advance(*s->main_)) s->EndVoice(*s->main_);
    for (auto& v : s->oneShots_)
      if (!advance(*v)) s->EndVoice(*v);
    // EndVoice only cleared the clips of finished one-shots, so they are removed here, once the
    // loop over the list is done.
    std::erase_if(s->oneShots_, [](const std::unique_ptr<Voice>& v) { return !v->clip; });
  }

  // Everything started this frame starts in one go: the device does not run in between.
  if (device_) SDL_LockAudioDevice(device_);
  for (AudioSource* s : sources) {
    // A voice paused before its first start is passed over and starts at the end of the frame in
    // which it is resumed.
    if (s->main_ && !s->main_->started && !s->main_->paused) Start(*s, *s->main_);
    for (auto& v : s->oneShots_)
      if (!v->started && !v->paused) Start(*s, *v);
  }
  if (device_) SDL_UnlockAudioDevice(device_);

  // Done every frame, so that changes to volume, mute or scene silencing reach sounds already
  // playing.
  for (AudioSource* s : sources) {
    if (s->main_) ApplyVolume(*s, *s->main_);
    for (auto& v : s->oneShots_) ApplyVolume(*s, *v);
  }
  if (++frame_ % kSweepFrames == 0) DropUnplayed();
}

void AudioSystem::DropUnplayed() {
  if (!open_) return;
  // A long or looping sound was last used when it started, so its age says nothing about whether
  // it is still heard. Chunks on active channels are therefore kept whatever their age.
  std::vector<const Mix_Chunk*> playing;
  for (size_t i = 0; i < channelOwner_.size(); ++i)
    if (Mix_Playing(static_cast<int>(i))) playing.push_back(Mix_GetChunk(static_cast<int>(i)));
  std::erase_if(chunks_, [&](auto& entry) {
    const Chunk& c = entry.second;
    // A sound last started at frame 30 is kept by the sweep at 600, being 570 frames old, and can
    // go at 660.
    if (frame_ - c.lastUse < kKeepUnplayedFrames) return false;
    if (std::find(playing.begin(), playing.end(), c.chunk) != playing.end()) return false;
    Mix_FreeChunk(c.chunk);
    return true;
  });
}

}  // namespace oj
