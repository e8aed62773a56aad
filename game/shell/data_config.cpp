#include "game/shell/data_config.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "game/shell/module.h"
#include "platform/storage/bounded_json.h"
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

namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;  // the record is a few hundred bytes
constexpr const char* kBackupSuffix = ".last-good";

// Every field with its key, from `a` and `b` alike, in the order of the file.
template <class A, class B, class F>
void ForEachField(A& a, B& b, F&& f) {
  f("Coin", a.Coin, b.Coin);
  f("RemoveAds", a.RemoveAds, b.RemoveAds);
  f("CurrentLevel", a.CurrentLevel, b.CurrentLevel);
  f("StartGame", a.StartGame, b.StartGame);
  f("TimeLoading", a.TimeLoading, b.TimeLoading);
  f("VolumeNotification", a.VolumeNotification, b.VolumeNotification);
  f("VolumeMusic", a.VolumeMusic, b.VolumeMusic);
  f("VolumeSound", a.VolumeSound, b.VolumeSound);
  f("VolumeVibration", a.VolumeVibration, b.VolumeVibration);
  f("Name", a.Name, b.Name);
  f("URLAvatar", a.URLAvatar, b.URLAvatar);
}

// Set while a damaged file could not be moved aside: it is left as it is, never saved over.
bool& KeepAsIs() {
  static bool keep = false;
  return keep;
}
bool& Failing() {
  static bool failing = false;
  return failing;
}

}  // namespace

std::optional<DataConfig> DataConfig::FromJson(const std::string& text, std::vector<std::string>* bad) {
  auto parsed = platform::ParseBoundedJson(text, nullptr, {kMaxFileBytes, 16});
  if (!parsed || !parsed->is_object()) return std::nullopt;
  const nlohmann::json& j = *parsed;
  DataConfig d;
  ForEachField(d, d, [&](const char* key, auto& field, auto&) {
    auto it = j.find(key);
    if (it == j.end()) return;
    using F = std::decay_t<decltype(field)>;
    bool fits = false;
    if constexpr (std::is_same_v<F, bool>) {
      if ((fits = it->is_boolean())) field = it->template get<bool>();
    } else if constexpr (std::is_same_v<F, std::string>) {
      if ((fits = it->is_string())) field = it->template get<std::string>();
    } else if constexpr (std::is_same_v<F, float>) {
      auto v = platform::JsonFloat(*it);
      if ((fits = v.has_value())) field = *v;
    } else {
      // Whole numbers of 32 bits; the level index is never negative.
      auto v = platform::JsonInt32(*it);
      if ((fits = v && (std::string_view(key) != "CurrentLevel" || *v >= 0))) field = *v;
    }
    if (!fits) {
      LogWarning(std::string("DataConfig: '") + key + "' has the wrong type or is out of range; using the default");
      if (bad) bad->push_back(key);
    }
  });
  return d;
}

void DataConfig::CopyField(const std::string& key, const DataConfig& from) {
  ForEachField(*this, from, [&](const char* k, auto& mine, const auto& theirs) {
    if (key == k) mine = theirs;
  });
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
  if (KeepAsIs()) return false;  // said when it was found
  const std::string text = ToAscii(data.ToJson());
  auto r = platform::SaveFileAtomically(path, text);
  if (!r.ok) {
    // The old file stays whole; the next change tries again. Said once until a save works.
    if (!Failing()) {
      LogWarning("Failed to save data to: " + path);
      LogWarning("Error " + r.error);
    }
    Failing() = true;
    return false;
  }
  Failing() = false;
  Log("Save data to: " + path);
  // The last good copy follows only a record that was written whole.
  platform::SaveFileAtomically(path + kBackupSuffix, text);
  return true;
}

bool CustomFile::SaveFailing() { return Failing(); }

namespace {

struct Record {
  platform::ReadResult file;
  std::optional<DataConfig> data;
  std::vector<std::string> bad;
};

Record ReadRecord(const std::string& path) {
  Record r;
  r.file = platform::ReadRegularFile(path, kMaxFileBytes);
  if (r.file.text) r.data = DataConfig::FromJson(CustomFile::ToAscii(*r.file.text), &r.bad);
  return r;
}

}  // namespace

std::optional<DataConfig> CustomFile::Load(const std::string& folder, const std::string& file, bool* repaired) {
  std::string path = GetFilePath(folder, file);
  const std::string backup = path + kBackupSuffix;
  KeepAsIs() = false;
  Failing() = false;
  std::error_code ec;
  if (Prefs::DataFolder().empty() || !std::filesystem::is_directory(std::filesystem::path(path).parent_path(), ec)) {
    LogWarning("File or path does not exist! " + path);
    return std::nullopt;
  }
  // A save cut short leaves only its temporary file; the file it was replacing is whole.
  if (Prefs::CanSave()) {
    platform::DiscardUnfinishedSave(path);
    platform::DiscardUnfinishedSave(backup);
  }
  Record main = ReadRecord(path);
  if (main.data && main.bad.empty()) {
    Log("<color=green>Loaded all data from: </color>" + path);
    return main.data;
  }
  Record copy = ReadRecord(backup);
  if (!main.file.text && main.file.error == platform::ReadError::Missing) {
    LogWarning("Failed to load data from: " + path);
    LogWarning("Error: cannot read the file");
    // Only a run stopped between setting a damaged file aside and saving again leaves this.
    if (copy.data) {
      Log("<color=green>Loaded all data from: </color>" + backup);
      if (repaired) *repaired = true;
    }
    return copy.data;
  }
  // Damaged: kept for inspection under another name, and never saved over; what it cannot give
  // comes from the last good copy.
  if (!main.file.text)
    LogWarning("Failed to load data from: " + main.file.why);
  else if (!main.data)
    LogWarning("Failed to load data from: " + path + " (not a settings record)");
  else
    LogWarning("Failed to load data from: " + path + " (values out of range)");
  if (Prefs::CanSave()) {
    if (auto aside = platform::SetAsideDamaged(path)) {
      Log(path + " is set aside as " + *aside);
    } else {
      KeepAsIs() = true;
      LogWarning(path + " cannot be moved aside; it is left as it is and the settings are kept for this run only");
    }
  }
  if (repaired) *repaired = true;
  if (main.data) {
    DataConfig d = *main.data;
    for (auto& key : main.bad)
      if (copy.data && std::find(copy.bad.begin(), copy.bad.end(), key) == copy.bad.end()) d.CopyField(key, *copy.data);
    Log("the unusable settings are taken from " + backup);
    return d;
  }
  if (copy.data) {
    Log("<color=green>Loaded all data from: </color>" + backup);
    return copy.data;
  }
  if (copy.file.text && Prefs::CanSave()) platform::SetAsideDamaged(backup);
  LogWarning("no usable settings record; using the defaults");
  return std::nullopt;
}

bool LoadDataConfig() {
  bool repaired = false;
  auto read = CustomFile::Load("Config", "DataConfig", &repaired);
  DataConfig d;
  if (read) {
    d = *read;
    if (d.StartGame.empty()) d.StartGame = Module::NowText();
    if (d.Name.empty()) d.Name = "PLAYER";
  } else {
    d.StartGame = Module::NowText();
  }
  GameConfig::Data = d;
  return repaired;
}

}  // namespace oj
