#include "app/content_root.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace oj {
namespace {

namespace fs = std::filesystem;

TEST(ContentRoot, FoundBesideTheExecutable) {
  fs::path base = fs::temp_directory_path() / ("oj-root-" + std::to_string(::getpid()));
  fs::remove_all(base);
  auto tree = [](const fs::path& p) { fs::create_directories(p / "assets"); };
  // Installed: <prefix>/bin/oddjobs and <prefix>/share/oddjobs.
  tree(base / "prefix" / "share" / "oddjobs");
  fs::create_directories(base / "prefix" / "bin");
  EXPECT_EQ(FindContentRoot(base / "prefix" / "bin" / "oddjobs"), fs::weakly_canonical(base / "prefix/share/oddjobs"));
  // A build run: <source>/build/oddjobs.
  tree(base / "source");
  fs::create_directories(base / "source" / "build");
  EXPECT_EQ(FindContentRoot(base / "source" / "build" / "oddjobs"), fs::weakly_canonical(base / "source"));
  // Far from any tree the build's own source tree is used.
  EXPECT_EQ(FindContentRoot(base / "elsewhere" / "oddjobs"), fs::path(OJ_SOURCE_DIR));
  fs::remove_all(base);

  EXPECT_TRUE(ExecutablePath("ignored").is_absolute());
}

}  // namespace
}  // namespace oj
