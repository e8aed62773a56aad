#include "platform/storage/preferences.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/storage/file_io.h"

namespace oj::platform {
namespace {

namespace fs = std::filesystem;

class PreferencesStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("oj-prefs-store-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
  // Opens a store on `folder` that keeps what it reports.
  void Open(Preferences& p, const fs::path& folder, bool writable = true) {
    p.Open(
        folder.string(),
        [this](bool isError, const std::string& text) { (isError ? errors_ : notes_).push_back(text); }, writable);
  }

  fs::path dir_;
  std::vector<std::string> errors_, notes_;
};

TEST_F(PreferencesStoreTest, ASaveCutShortIsNeverReadAndIsCleanedAway) {
  Write("prefs.json", "{\"Level3\": 2}");
  Write("prefs.json.tmp", "{\"Level3\": 9, \"Le");  // a save killed mid-write
  Write("prefs.json.last-good.tmp", "");
  Preferences p;
  Open(p, dir_);
  EXPECT_EQ(p.GetInt("Level3"), 2);
  EXPECT_TRUE(errors_.empty());
  EXPECT_FALSE(fs::exists(dir_ / "prefs.json.tmp"));
  EXPECT_FALSE(fs::exists(dir_ / "prefs.json.last-good.tmp"));
}

TEST_F(PreferencesStoreTest, ADamagedFileNeverReplacesTheLastGoodProgress) {
  Preferences first;
  Open(first, dir_);
  first.SetInt("Level3", 2);
  ASSERT_TRUE(first.Save());
  // Damaged by something outside the game: cut short, emptied, or not an object of values.
  for (const std::string damage : {"{\"Level3\": ", "", "[1, 2]", "{\"Level3\": true}"}) {
    SCOPED_TRACE("prefs.json = '" + damage + "'");
    Write("prefs.json", damage);
    Preferences p;
    Open(p, dir_);
    EXPECT_EQ(p.GetInt("Level3"), 2);
    EXPECT_TRUE(fs::exists(dir_ / "prefs.json.damaged"));
    ASSERT_TRUE(p.Save());  // the good values are written back over the damage
    Preferences again;
    Open(again, dir_);
    EXPECT_EQ(again.GetInt("Level3"), 2);
  }
}

TEST_F(PreferencesStoreTest, AReadOnlyFolderIsReadAndNeverWritten) {
  Write("prefs.json", "{\"Level3\": 2}");
  Write("prefs.json.tmp", "left");
  Preferences p;
  Open(p, dir_, false);
  EXPECT_EQ(p.GetInt("Level3"), 2);
  EXPECT_FALSE(p.writable());
  p.SetInt("Level3", 5);
  EXPECT_FALSE(p.Save());
  EXPECT_FALSE(p.Save());
  EXPECT_EQ(p.GetInt("Level3"), 5) << "kept in memory";
  EXPECT_EQ(*ReadFile((dir_ / "prefs.json").string()), "{\"Level3\": 2}");
  EXPECT_TRUE(fs::exists(dir_ / "prefs.json.tmp")) << "nothing in the folder is touched";
  EXPECT_TRUE(errors_.empty()) << "the opener has already said so";
}

TEST_F(PreferencesStoreTest, SavesThatFailSayItOnceAndKeepTheValues) {
  // The folder's parent is a regular file: nothing can be made there, whoever runs the game.
  Write("plain-file", "x");
  Preferences p;
  Open(p, dir_ / "plain-file" / "data");
  for (int i = 1; i <= 3; ++i) {
    p.SetInt("Level3", i);
    EXPECT_FALSE(p.Save());
  }
  EXPECT_FALSE(p.writable());
  EXPECT_EQ(p.GetInt("Level3"), 3);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("plain-file"), std::string::npos) << errors_[0];
}

}  // namespace
}  // namespace oj::platform
