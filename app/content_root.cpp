#include "app/content_root.h"

namespace oj {

namespace {

bool HoldsContent(const std::filesystem::path& dir) {
  std::error_code ec;
  return std::filesystem::is_directory(dir / "assets", ec);
}

}  // namespace

std::filesystem::path FindContentRoot(const std::filesystem::path& executable) {
  std::filesystem::path bin = executable.parent_path();
  const std::filesystem::path candidates[] = {
      bin.parent_path() / "share" / "oddjobs",  // installed
      bin.parent_path(),                        // build/oddjobs in the source tree
      bin.parent_path().parent_path(),          // a tool one folder deeper in the build tree
      bin,
  };
  for (const auto& c : candidates) {
    if (!c.empty() && HoldsContent(c)) return std::filesystem::weakly_canonical(c);
  }
#ifdef OJ_SOURCE_DIR
  // A build folder kept outside the source tree still knows where its sources are.
  if (HoldsContent(OJ_SOURCE_DIR)) return OJ_SOURCE_DIR;
#endif
  return {};
}

std::filesystem::path ExecutablePath(const char* argv0) {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) return self;
  return std::filesystem::absolute(argv0 ? argv0 : "", ec);
}

}  // namespace oj
