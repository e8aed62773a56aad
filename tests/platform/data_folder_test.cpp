/*
 * Checks that opening the data folder creates it when needed, finds out whether it can be written,
 * and puts the outcome in the returned path, flag and error text. Failures are provoked with a
 * plain file in the way and with a folder that refuses new files. The default location is tested
 * by pointing an environment variable at the scratch folder.
 */
#include "platform/data_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace oj::platform {
namespace {

namespace fs = std::filesystem;

class DataFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("oj-data-folder-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override {
    std::error_code ec;
    // Entries of a folder without write permission cannot be deleted, so the permission comes back
    // first. The error code keeps this from throwing when a test never made the folder.
    fs::permissions(root_ / "locked", fs::perms::owner_all, ec);
    fs::remove_all(root_, ec);
  }
  fs::path root_;
};

TEST_F(DataFolderTest, CreatesTheGivenFolderAndLeavesNoProbe) {
  fs::path wanted = root_ / "a" / "b";
  DataFolder f = OpenDataFolder(wanted.string() + "/");
  EXPECT_TRUE(f.writable) << f.error;
  EXPECT_EQ(f.error, "");
  // The slash added to the request is gone from the reported path.
  EXPECT_EQ(f.path, wanted.string());
  EXPECT_TRUE(fs::is_directory(wanted));
  EXPECT_TRUE(fs::is_empty(wanted));
}

TEST_F(DataFolderTest, ReportsFoldersThatCannotBeUsed) {
  std::ofstream(root_ / "plain-file") << "x";
  DataFolder file = OpenDataFolder((root_ / "plain-file").string());
  EXPECT_FALSE(file.writable);
  EXPECT_NE(file.error.find("is not a folder"), std::string::npos) << file.error;

  DataFolder under = OpenDataFolder((root_ / "plain-file" / "sub").string());
  EXPECT_FALSE(under.writable);
  EXPECT_NE(under.error.find("cannot create"), std::string::npos) << under.error;

  // Permissions do not bind the super-user, but the process table refuses files to everyone.
  fs::path lockedPath = "/proc";
  if (::geteuid() != 0) {
    lockedPath = root_ / "locked";
    fs::create_directories(lockedPath);
    fs::permissions(lockedPath, fs::perms::owner_read | fs::perms::owner_exec);
  }
  DataFolder locked = OpenDataFolder(lockedPath.string());
  EXPECT_FALSE(locked.writable);
  EXPECT_NE(locked.error.find("cannot be written"), std::string::npos) << locked.error;
}

TEST_F(DataFolderTest, DefaultsToThePerUserFolder) {
  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied because the pointer from getenv may go stale once setenv changes the variable.
  std::string saved = old ? old : "";
  ::setenv("XDG_DATA_HOME", root_.c_str(), 1);
  DataFolder f = OpenDataFolder();
  if (old) {
    ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
  } else {
    ::unsetenv("XDG_DATA_HOME");
  }
  EXPECT_TRUE(f.writable) << f.error;
  // The folder lies exactly two levels below the per-user root.
  EXPECT_EQ(fs::path(f.path).parent_path().parent_path(), root_);
  EXPECT_TRUE(fs::is_directory(f.path));
}

}  // namespace
}  // namespace oj::platform
