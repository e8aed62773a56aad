#pragma once
// The app's persistent data folder: the one given on the command line, or the system's per-user
// folder for the game. Opening it creates it and proves that it can be written.
#include <string>

namespace oj::platform {

struct DataFolder {
  std::string path;  // without a trailing slash; empty when no folder could be found
  bool writable = false;
  std::string error;  // one line saying why the folder cannot be used, empty when it can
};

// `given` empty: the system's per-user folder.
DataFolder OpenDataFolder(const std::string& given = {});

}  // namespace oj::platform
