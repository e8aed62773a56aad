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

// Creates the folder and its parents; true when it exists afterwards.
bool EnsureDirectory(const std::string& path);

}  // namespace oj::platform
