#pragma once
// Where the game's content (assets/, game/levels/ ...) is read from, found relative to the
// executable: the installed share folder (<prefix>/share/oddjobs beside <prefix>/bin), or the
// source tree that holds the build folder.
#include <filesystem>

namespace oj {

// `executable` is the running program's path; empty when no content tree was found.
std::filesystem::path FindContentRoot(const std::filesystem::path& executable);

// The running program's path, from the system or else from argv[0].
std::filesystem::path ExecutablePath(const char* argv0);

}  // namespace oj
