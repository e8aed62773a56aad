#pragma once
// The settings and progress record, held by GameConfig::Data for the whole run and kept in
// data/Config/DataConfig.txt in the app's data folder as one ASCII JSON object, beside its last
// good copy (DataConfig.txt.last-good). A file that cannot be read, is not a regular file, does
// not parse or holds values out of range is set aside under a name that keeps any earlier
// damaged copy; what it cannot give comes from the last good copy, else the defaults.
#include <optional>
#include <string>
#include <vector>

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

  bool operator==(const DataConfig&) const = default;

  // One JSON object with the fields in declaration order.
  std::string ToJson() const;
  // Missing keys keep their defaults; nothing when the text is not such an object. A value of
  // the wrong type or out of its field's range keeps the default and its key is added to `bad`.
  static std::optional<DataConfig> FromJson(const std::string& text, std::vector<std::string>* bad = nullptr);
  // Copies one field, by its key, from another record.
  void CopyField(const std::string& key, const DataConfig& from);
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
  // Replaces the file, then its last good copy, each through a temporary file and a rename, so a
  // failed write keeps the old one.
  static bool Save(const DataConfig& data, const std::string& folder, const std::string& file);
  // The record, repaired from the last good copy where the file is damaged (then `repaired` is
  // set, so that the caller writes the sound record back).
  static std::optional<DataConfig> Load(const std::string& folder, const std::string& file, bool* repaired = nullptr);
  // True while the last save failed (the old file stays whole); the next change tries again.
  static bool SaveFailing();
  // Characters outside 7-bit ASCII become '?'.
  static std::string ToAscii(const std::string& text);
};

// Builds GameConfig::Data at start-up from the file (or the defaults); true when the file was
// repaired and should be written back.
bool LoadDataConfig();

}  // namespace oj
