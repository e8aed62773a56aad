#include "game/shell/data_config.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "game/shell/module.h"
#include "platform/storage/file_io.h"

namespace oj {

DataConfig GameConfig::Data;

std::string DataConfig::ToJson() const {
  // nlohmann's ordered_json keeps the declaration order that the file promises.
  nlohmann::ordered_json j;
  j["Coin"] = Coin;
  j["RemoveAds"] = RemoveAds;
  j["CurrentLevel"] = CurrentLevel;
  j["StartGame"] = StartGame;
  j["TimeLoading"] = static_cast<double>(TimeLoading);
  j["VolumeNotification"] = VolumeNotification;
  j["VolumeMusic"] = VolumeMusic;
  j["VolumeSound"] = VolumeSound;
  j["VolumeVibration"] = VolumeVibration;
  j["Name"] = Name;
  j["URLAvatar"] = URLAvatar;
  return j.dump();
}

std::optional<DataConfig> DataConfig::FromJson(const std::string& text) {
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  DataConfig d;
  auto take = [&](const char* key, auto& field) {
    auto it = j.find(key);
    if (it == j.end()) return;
    using F = std::decay_t<decltype(field)>;
    bool fits = false;
    if constexpr (std::is_same_v<F, bool>) {
      if ((fits = it->is_boolean())) field = it->get<bool>();
    } else if constexpr (std::is_same_v<F, std::string>) {
      if ((fits = it->is_string())) field = it->get<std::string>();
    } else {
      if ((fits = it->is_number())) field = it->get<F>();
    }
    if (!fits) LogWarning(std::string("DataConfig: '") + key + "' has the wrong type; using the default");
  };
  take("Coin", d.Coin);
  take("RemoveAds", d.RemoveAds);
  take("CurrentLevel", d.CurrentLevel);
  take("StartGame", d.StartGame);
  take("TimeLoading", d.TimeLoading);
  take("VolumeNotification", d.VolumeNotification);
  take("VolumeMusic", d.VolumeMusic);
  take("VolumeSound", d.VolumeSound);
  take("VolumeVibration", d.VolumeVibration);
  take("Name", d.Name);
  take("URLAvatar", d.URLAvatar);
  return d;
}

std::string CustomFile::GetFilePath(const std::string& folder, const std::string& file) {
  std::filesystem::path p = std::filesystem::path(Prefs::DataFolder()) / "data" / folder;
  if (!file.empty()) p /= file + ".txt";
  return p.string();
}

std::string CustomFile::ToAscii(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if ((c & 0xC0) != 0x80) {
      out += '?';  // one mark per character, not per byte
    }
  }
  return out;
}

bool CustomFile::Save(const DataConfig& data, const std::string& folder, const std::string& file) {
  // Without a data folder, or one that cannot be written (said once, when it was opened), the
  // record lives in memory for this run; never a file beside wherever the game was started.
  if (Prefs::DataFolder().empty() || !Prefs::CanSave()) return false;
  std::string path = GetFilePath(folder, file);
  auto r = platform::SaveFileAtomically(path, ToAscii(data.ToJson()));
  if (!r.ok) {
    LogWarning("Failed to save data to: " + path);
    LogWarning("Error " + r.error);
    return false;
  }
  Log("Save data to: " + path);
  return true;
}

std::optional<DataConfig> CustomFile::Load(const std::string& folder, const std::string& file) {
  std::string path = GetFilePath(folder, file);
  std::error_code ec;
  if (Prefs::DataFolder().empty() || !std::filesystem::is_directory(std::filesystem::path(path).parent_path(), ec)) {
    LogWarning("File or path does not exist! " + path);
    return std::nullopt;
  }
  // A save cut short leaves only its temporary file; the file it was replacing is whole.
  if (Prefs::CanSave()) platform::DiscardUnfinishedSave(path);
  auto text = platform::ReadFile(path);
  if (!text) {
    LogWarning("Failed to load data from: " + path);
    LogWarning("Error: cannot read the file");
    return std::nullopt;
  }
  Log("<color=green>Loaded all data from: </color>" + path);
  auto d = DataConfig::FromJson(ToAscii(*text));
  if (!d) LogWarning("Failed to load data from: " + path + " (not a settings record; using the defaults)");
  return d;
}

void LoadDataConfig() {
  auto read = CustomFile::Load("Config", "DataConfig");
  DataConfig d;
  if (read) {
    d = *read;
    if (d.StartGame.empty()) d.StartGame = Module::NowText();
    if (d.Name.empty()) d.Name = "PLAYER";
  } else {
    d.StartGame = Module::NowText();
  }
  GameConfig::Data = d;
}

}  // namespace oj
