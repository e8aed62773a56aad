/*
 * Settles on a data folder and tries a real write before reporting it writable. A given path takes
 * precedence over SDL's per-user one, and both then go through the same creation, type check and
 * trial write. A failed step returns early with its reason in the error field.
 */
#include "platform/data_folder.h"

#include <SDL.h>

#include <filesystem>

#include "platform/storage/file_io.h"

namespace oj::platform {

namespace {

// The per-user folder is <system data folder>/oddjobs/game/.
constexpr const char* kOrganisation = "oddjobs";
constexpr const char* kApplication = "game";
constexpr const char* kProbeName = ".write-test";

}  // namespace

DataFolder OpenDataFolder(const std::string& given) {
  DataFolder folder;
  std::string path = given;
  if (path.empty()) {
    char* pref = SDL_GetPrefPath(kOrganisation, kApplication);
    if (!pref) {
      folder.error = std::string("no per-user data folder: ") + SDL_GetError();
      return folder;
    }
    path = pref;
    // SDL allocated this string, so it is released once copied.
    SDL_free(pref);
  }
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  folder.path = path;

  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  // A separate code keeps the creation error in ec intact for the message below.
  std::error_code statusError;
  if (!std::filesystem::is_directory(path, statusError)) {
    folder.error = std::filesystem::exists(path, statusError)
                       ? "data folder " + path + " is not a folder"
                       : "cannot create data folder " + path + ": " + ec.message();
    return folder;
  }
  std::string probe = (std::filesystem::path(path) / kProbeName).string();
  SaveResult saved = SaveFileAtomically(probe, "ok\n");
  // The probe is removed before the result is examined, so neither outcome leaves it behind on
  // purpose.
  std::filesystem::remove(probe, ec);
  if (!saved.ok) {
    folder.error = "data folder " + path + " cannot be written (" + saved.error + ")";
    return folder;
  }
  folder.writable = true;
  return folder;
}

}  // namespace oj::platform
