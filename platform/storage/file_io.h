#pragma once
// Whole-file reads and the one routine through which every file is saved: a temporary file
// beside the target, written, flushed and synced, then renamed over it. A failed save leaves
// the old file as it was.
#include <optional>
#include <string>

namespace oj::platform {

std::optional<std::string> ReadFile(const std::string& path);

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

// Creates the folder and its parents; true when it exists afterwards.
bool EnsureDirectory(const std::string& path);

}  // namespace oj::platform
