/*
 * Reads the header of a WAV file to learn its format, length and where its samples begin, without
 * loading the samples. ReadWavInfo walks the chunks, FromFile wraps the result in an AudioClip,
 * and the registration at the end finds files by name for the resource system.
 */
#include "engine/audio/audio_clip.h"

#include <array>
#include <cstring>
#include <fstream>

#include "engine/core/log.h"

namespace oj {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// WAV numbers are little-endian, and assembling them byte by byte works on any host. The bytes 44
// AC 00 00 (hex) give 44100. Widening before the shift keeps the top byte out of the sign bit of
// an int.
std::uint32_t U32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// A static inside a function is set up on first use, so it is ready even for code that runs during
// static initialization.
std::filesystem::path& BuiltFolder() {
#ifdef OJ_BUILT_SOUND_DIR
  static std::filesystem::path folder = OJ_BUILT_SOUND_DIR;
#else
  static std::filesystem::path folder;
#endif
  return folder;
}

}  // namespace

std::optional<WavInfo> ReadWavInfo(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::error_code ec;
  const auto fileSize = static_cast<std::int64_t>(std::filesystem::file_size(file, ec));
  if (ec) return std::nullopt;

  std::array<unsigned char, 12> riff{};
  if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return std::nullopt;
  if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0) return std::nullopt;

  WavInfo info;
  bool haveFormat = false;
  int blockAlign = 0;
  std::int64_t pos = 12;
  while (pos + 8 <= fileSize) {
    std::array<unsigned char, 8> head{};
    // Seeking to an absolute position each time means it does not matter how much of the previous
    // chunk was read.
    in.seekg(pos);
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    const std::int64_t size = U32(head.data() + 4);
    const std::int64_t body = pos + 8;
    if (std::memcmp(head.data(), "fmt ", 4) == 0) {
      if (size < 16 || body + 16 > fileSize) return std::nullopt;
      std::array<unsigned char, 40> fmt{};
      const auto want =
          static_cast<std::streamsize>(std::min<std::int64_t>(size, static_cast<std::int64_t>(fmt.size())));
      if (!in.read(reinterpret_cast<char*>(fmt.data()), want)) return std::nullopt;
      std::uint16_t tag = U16(fmt.data());
      // The size check makes sure bytes 24 and 25 really came from the chunk and are not the
      // array's zero fill.
      if (tag == kFormatExtensible && size >= 26) tag = U16(fmt.data() + 24);  // the sub-format's first two bytes
      info.channels = U16(fmt.data() + 2);
      info.frequency = static_cast<int>(U32(fmt.data() + 4));
      blockAlign = U16(fmt.data() + 12);
      info.bitsPerSample = U16(fmt.data() + 14);
      info.floating = tag == kFormatFloat;
      if (tag != kFormatPcm && tag != kFormatFloat) return std::nullopt;
      // A zero block size must be refused here, since the frame count is found by dividing by it.
      if (info.channels <= 0 || info.frequency <= 0 || blockAlign <= 0) return std::nullopt;
      if (info.floating ? info.bitsPerSample != 32 : (info.bitsPerSample % 8 != 0 || info.bitsPerSample > 32))
        return std::nullopt;
      haveFormat = true;
    } else if (std::memcmp(head.data(), "data", 4) == 0) {
      // The format chunk has to come before the samples, because the frame count depends on it.
      if (!haveFormat) return std::nullopt;
      // Streams written to a pipe leave the size open; take what the file holds.
      const std::int64_t held = std::min(size, fileSize - body);
      // An incomplete last frame is dropped: 1002 bytes at 4 bytes a frame make 250 frames.
      info.frames = held / blockAlign;
      info.dataOffset = body;
      return info;
    }
    // A chunk of 5 bytes takes up 6, so the next header starts at body + 6.
    pos = body + size + (size & 1);  // chunks are padded to an even size
  }
  return std::nullopt;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file) {
  auto info = ReadWavInfo(file);
  if (!info) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->file_ = file;
  clip->info_ = *info;
  clip->SetName(file.stem().string());
  return clip;
}

float AudioClip::length() const {
  // Divides in double, so that long clips lose precision just once, in the final conversion. A
  // clip without a header has frequency 0 and length 0.
  return info_.frequency > 0 ? static_cast<float>(static_cast<double>(info_.frames) / info_.frequency) : 0.0f;
}

void AudioClip::SetBuiltFolder(std::filesystem::path folder) { BuiltFolder() = std::move(folder); }
const std::filesystem::path& AudioClip::builtFolder() { return BuiltFolder(); }

namespace {

const bool kRegistered = [] {
  Resources::RegisterKind<AudioClip>("audio clip", [](const std::string& name, const AssetScope& scope) {
    auto file = FindAssetFile(name, scope, "sound", {".wav"});
    if (file.empty() && !BuiltFolder().empty())
      file = FindAssetFile(name, AssetScope{BuiltFolder()}, "sound", {".wav"});
    // A missing file gives null without a message, while a file that was found but cannot be read
    // is logged first.
    if (file.empty()) return std::shared_ptr<Asset>();
    auto clip = AudioClip::FromFile(file);
    if (!clip) LogError("audio clip '" + name + "': " + file.string() + " is not a WAV file that can be played");
    return std::static_pointer_cast<Asset>(clip);
  });
  return true;
}();

}  // namespace
}  // namespace oj
