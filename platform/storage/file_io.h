#pragma once
// Whole-file reads and the one routine through which every file is saved: a temporary file
// beside the target, written, flushed and synced, then renamed over it. A failed save leaves
// the old file as it was.
#include <cstddef>
#include <optional>
#include <string>

namespace oj::platform {

// Why a read gave no text.
enum class ReadError {
  None,
  Missing,     // no such file
  NotAFile,    // a folder, a pipe, a device or a socket: never opened for reading
  TooLarge,    // larger than the reader allows
  Unreadable,  // there, but it cannot be read (no permission, an input error)
};

struct ReadResult {
  std::optional<std::string> text;
  ReadError error = ReadError::None;
  std::string why;  // for the log: the path and the reason
};

// Files the game reads by default are never larger than this.
constexpr std::size_t kMaxReadBytes = std::size_t{64} << 20;

// Reads a whole regular file of at most `maxBytes`. Anything else (a folder, a pipe, a device, an
// endless or a huge file) is refused without blocking and without reading more than the limit.
ReadResult ReadRegularFile(const std::string& path, std::size_t maxBytes = kMaxReadBytes);
// The same, without the reason.
std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes = kMaxReadBytes);

struct SaveResult {
  bool ok = false;
  std::string error;  // why it failed, for the log
};

SaveResult SaveFileAtomically(const std::string& path, const std::string& contents);
// The temporary file a save of `path` writes before the rename.
std::string TemporaryFileFor(const std::string& path);
// Removes what a save of `path` that was cut short (the game killed mid-write) left behind;
// the file itself is never read from it.
void DiscardUnfinishedSave(const std::string& path);

// Moves a damaged file (or whatever stands in its place) out of the way for inspection, to the
// first free name of `path`.damaged, `path`.damaged-2, ..., so an earlier damaged copy is never
// overwritten. The new name, or nothing when it could not be moved.
std::optional<std::string> SetAsideDamaged(const std::string& path);

// Creates the folder and its parents; true when it exists afterwards.
bool EnsureDirectory(const std::string& path);

}  // namespace oj::platform
