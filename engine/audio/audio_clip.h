#pragma once
// A sound clip: a 16-bit PCM (or float) WAV file that the sound build makes from a recipe.
//
// Content names a clip by its recipe's name ("click1", "calm"); the file is looked for in the
// naming content's own folder, then assets/sound/ of the content tree (an installed copy), then
// the folder the sound build writes to. A clip's length comes from the file's header, so it is
// known with sound off and with no audio device.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/asset.h"

namespace oj {

struct WavInfo {
  int frequency = 0;            // samples per second
  int channels = 0;             // interleaved channels
  int bitsPerSample = 0;        // 8, 16, 24 or 32
  bool floating = false;        // 32-bit float samples rather than integers
  std::int64_t frames = 0;      // samples per channel
  std::int64_t dataOffset = 0;  // byte offset of the first sample in the file
};

// Reads a WAV file's header; nothing when the file is not a WAV file we can play. Never reads
// past the file: a data size larger than what follows is cut to what follows.
std::optional<WavInfo> ReadWavInfo(const std::filesystem::path& file);

class AudioClip : public Asset {
 public:
  static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file);

  float length() const;  // seconds
  int frequency() const { return info_.frequency; }
  int channels() const { return info_.channels; }
  std::int64_t samples() const { return info_.frames; }
  const WavInfo& info() const { return info_; }
  const std::filesystem::path& file() const { return file_; }

  // The folder of built sounds, searched last (the build's own by default).
  static void SetBuiltFolder(std::filesystem::path folder);
  static const std::filesystem::path& builtFolder();

 private:
  std::filesystem::path file_;
  WavInfo info_;
};

}  // namespace oj
