/*
 * Holds the process's one preferences store behind static functions and writes it out at the end
 * of a frame that changed it.
 */
#include "engine/core/prefs.h"

#include <filesystem>

#include "engine/core/log.h"

namespace oj {

platform::Preferences& Prefs::Store() {
  static platform::Preferences store;
  return store;
}

void Prefs::Open(const std::string& folder, bool writable, platform::Preferences::ValueCheck check) {
  // A damaged or unwritable store is reported, and the game plays on.
  Store().Open(
      folder,
      [](bool isError, const std::string& text) {
        if (isError) {
          LogWarning(text);
        } else {
          Log(text);
        }
      },
      writable, std::move(check));
}

std::string Prefs::DataFolder() {
  const std::string& p = Store().path();
  if (p.empty()) return {};
  return std::filesystem::path(p).parent_path().string();
}

void Prefs::ResetInMemory() { Store() = platform::Preferences(); }

void PrefsSaver::OnEndOfFrame() {
  auto& s = Prefs::Store();
  if (s.version() == attempted_ || !s.dirty()) return;
  // Noted before saving, so a Save that leaves the store dirty is not repeated every frame; the
  // next try waits until version() changes.
  attempted_ = s.version();
  s.Save();
}

}  // namespace oj
