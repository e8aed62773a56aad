#pragma once
// A level bundle: named text assets in one file, downloaded from the publisher and cached on the
// device. The format is ours:
//
//   ODDJOBS-BUNDLE 1\n
//   <name>\n<length in bytes>\n<bytes>\n      (once per asset)
//   END\n
//
// Names are letters, digits and "_-./", with no ".." and no leading "/" (they are keys, never
// paths). A file that stops
// early, or whose lengths do not match, is refused.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace oj {

class LevelBundle {
 public:
  static std::optional<LevelBundle> Parse(std::string_view bytes, std::string* error = nullptr);
  static std::string Write(const std::map<std::string, std::string>& assets);

  // The text of the asset, or null when the bundle has none of that name.
  const std::string* Text(const std::string& name) const;
  const std::map<std::string, std::string>& assets() const { return assets_; }

 private:
  std::map<std::string, std::string> assets_;
};

}  // namespace oj
