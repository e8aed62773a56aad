#pragma once
// The publisher settings of this installation: services.json in the data folder (optional; see
// docs/services.md). It names the remote-configuration source and holds the hosts, keys and ids
// of the outside services. A missing file means the defaults; a malformed one is logged and
// ignored, so the game always starts.
#include <cstddef>
#include <string>

namespace oj {

class ServiceSettings {
 public:
  // A settings file is a few hundred bytes; one past this is not read.
  static constexpr std::size_t kMaxBytes = 1 << 20;

  // Reads `dataFolder`/services.json; remembers the folder for the services' caches. An empty
  // folder (no usable data folder) means the defaults and no caches on disk.
  static void Load(const std::string& dataFolder);
  // The same from text (tests); `dataFolder` may be empty (nothing cached on disk).
  static void LoadText(const std::string& text, const std::string& dataFolder = {});
  static void Reset();

  static const std::string& dataFolder();
  // A text setting, or the fallback when it is absent or not a text.
  static std::string Text(const std::string& key, const std::string& fallback = {});
};

}  // namespace oj
