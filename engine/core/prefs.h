#pragma once
// The game's preferences: a static facade over the store that the app opened in the data
// folder (an in-memory store until then). Changes are written at the end of the frame.
#include <cstdint>
#include <string>

#include "engine/core/engine.h"
#include "platform/storage/preferences.h"

namespace oj {

class Prefs {
 public:
  static platform::Preferences& Store();
  // Opens prefs.json in the folder; messages go to the console. With `writable` false (the
  // folder cannot be written, as its opener has already said) the values are read but live in
  // memory only, and saving writes nothing. Stored values that `check` refuses are damage: they
  // are taken from the last good copy.
  static void Open(const std::string& folder, bool writable = true, platform::Preferences::ValueCheck check = {});
  // True when neither prefs.json nor its last good copy could be used this run.
  static bool StartedFresh() { return Store().startedFresh(); }
  // False while progress cannot be written to the data folder: it lasts for this run only.
  static bool CanSave() { return Store().writable(); }
  // The app's persistent data folder (where prefs.json lives); empty for an in-memory store.
  static std::string DataFolder();
  // Drops every value and forgets the file (tests).
  static void ResetInMemory();

  static bool HasKey(const std::string& key) { return Store().HasKey(key); }
  static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
  static void DeleteAll() { Store().DeleteAll(); }
  static int GetInt(const std::string& key, int fallback = 0) { return Store().GetInt(key, fallback); }
  static std::int64_t GetLong(const std::string& key, std::int64_t fallback = 0) {
    return Store().GetLong(key, fallback);
  }
  static float GetFloat(const std::string& key, float fallback = 0) { return Store().GetFloat(key, fallback); }
  static std::string GetString(const std::string& key, const std::string& fallback = {}) {
    return Store().GetString(key, fallback);
  }
  static void SetInt(const std::string& key, std::int64_t v) { Store().SetInt(key, v); }
  static void SetFloat(const std::string& key, double v) { Store().SetFloat(key, v); }
  static void SetString(const std::string& key, const std::string& v) { Store().SetString(key, v); }
  // Writes now (also done at the end of every frame that changed something).
  static bool Save() { return Store().Save(); }
};

// Saves the preferences at the end of any frame that changed them.
class PrefsSaver : public System {
 public:
  explicit PrefsSaver(Engine&) {}
  SystemOrder order() const override { return SystemOrder::Saving; }
  void OnEndOfFrame() override;

 private:
  std::uint64_t attempted_ = 0;
};

}  // namespace oj
