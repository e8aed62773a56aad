#pragma once
// The settings and progress record, held by GameConfig::Data for the whole run and kept in
// data/Config/DataConfig.txt in the app's data folder as one ASCII JSON object.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace oj {

struct DataConfig {
  int Coin = 0;            // stored and restored; no feature uses it
  bool RemoveAds = false;  // no interstitials when set
  int CurrentLevel = 0;    // index around which the home list loads thumbnails first
  std::string StartGame;   // UTC date and time of the first start (Module's date text)
  float TimeLoading = 4;   // stored and restored
  bool VolumeNotification = true;
  bool VolumeMusic = true;
  bool VolumeSound = true;
  bool VolumeVibration = true;
  std::string Name = "PLAYER";
  int URLAvatar = 0;

  // One JSON object with the fields in declaration order.
  std::string ToJson() const;
  // Missing keys keep their defaults; nothing when the text is not such an object.
  static std::optional<DataConfig> FromJson(const std::string& text);
};

class GameConfig {
 public:
  static DataConfig Data;
};

// Reads and writes one record as ASCII JSON text in the data folder.
class CustomFile {
 public:
  // The data folder joined with "data/" + folder, and with file + ".txt" when file is not empty.
  static std::string GetFilePath(const std::string& folder, const std::string& file);
  // Replaces the file through a temporary file and a rename, so a failed write keeps the old one.
  static bool Save(const DataConfig& data, const std::string& folder, const std::string& file);
  static std::optional<DataConfig> Load(const std::string& folder, const std::string& file);
  // Characters outside 7-bit ASCII become '?'.
  static std::string ToAscii(const std::string& text);
};

// Builds GameConfig::Data at start-up from the file (or the defaults).
void LoadDataConfig();

}  // namespace oj
