/*
 * Checks that stored progress survives cut-off saves, damaged files, folders that refuse writing
 * and full disks. A store is opened on a scratch folder, changed in memory and written by Save,
 * which leaves prefs.json and a last good copy beside it. On opening, values that cannot be used
 * are taken from that copy, and the damaged entry is moved aside under a name of its own. Most
 * tests therefore save, spoil something on disk, open a second store and compare its values, the
 * files and the reported errors.
 */
#include "platform/storage/preferences.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/services/journal.h"
#include "platform/storage/file_io.h"

namespace oj::platform {
namespace {

namespace fs = std::filesystem;

// Each test starts with an empty folder and empty message lists. Reports go through a callback
// that points into the fixture, so the stores are locals of the test bodies, which end before it
// does.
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
  // The higher number makes a wrong read visible: an answer of 9 would mean the unfinished file
  // had been used.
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
  // Its one save creates the last good copy that the first round below falls back on.
  Preferences first;
  Open(first, dir_);
  first.SetInt("Level3", 2);
  ASSERT_TRUE(first.Save());
  // Damaged by something outside the game: cut short, emptied, or not an object of values.
  for (const std::string damage : {"{\"Level3\": ", "", "[1, 2]", "{\"Level3\": true}"}) {
    SCOPED_TRACE("prefs.json = '" + damage + "'");
    // Only the main file is spoiled, so the 2 expected below has to come from the last good copy.
    // The last text is valid JSON, but true is not a kind of value the store keeps.
    Write("prefs.json", damage);
    Preferences p;
    Open(p, dir_);
    EXPECT_EQ(p.GetInt("Level3"), 2);
    EXPECT_TRUE(fs::exists(dir_ / "prefs.json.damaged"));
    ASSERT_TRUE(p.Save());  // the good values are written back over the damage
    // A second store reads what is on disk, where p could answer from memory.
    Preferences again;
    Open(again, dir_);
    EXPECT_EQ(again.GetInt("Level3"), 2);
  }
}

TEST_F(PreferencesStoreTest, AReadOnlyFolderIsReadAndNeverWritten) {
  Write("prefs.json", "{\"Level3\": 2}");
  Write("prefs.json.tmp", "left");
  Preferences p;
  // The folder itself could be written; it is this flag alone that makes the store leave it
  // untouched, the leftover temporary file included.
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
  // Each round changes the value, so each Save has something to write and fails anew, yet only one
  // error is expected in the end.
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

namespace oj::platform {
namespace {

// The game's rule for level states, enough to show a value that parses but cannot be used.
bool LevelStates(const std::string& key, const Preferences::Value& v) {
  // rfind from position 0 tests for a prefix, so keys such as "name" pass unchecked.
  if (key.rfind("Level", 0) != 0) return true;
  // Null when the value is held as another type. That is why 2.0 is refused for a level although
  // it equals 2.
  auto* i = std::get_if<std::int64_t>(&v);
  return i && *i >= 0 && *i <= 2;
}

// Opens stores with the level rule in place, so that a file can be sound JSON and still hold a
// value that has to be replaced.
class PreferencesDamageTest : public PreferencesStoreTest {
 protected:
  void OpenChecked(Preferences& p) {
    p.Open(
        dir_.string(), [this](bool isError, const std::string& text) { (isError ? errors_ : notes_).push_back(text); },
        true, LevelStates);
  }
  // A store saved with two finished levels and a name: prefs.json and its last good copy.
  void SaveProgress() {
    // The store ends with this function, so later checks depend on the files alone. A failed
    // assertion here leaves only this helper, not the test that called it.
    Preferences p;
    OpenChecked(p);
    p.SetInt("Level3", 2);
    p.SetInt("Level4", 2);
    p.SetString("name", "Ann");
    ASSERT_TRUE(p.Save());
    errors_.clear();
  }
  // Matches by prefix, so "prefs.json.damaged" and "prefs.json.damaged-2" both count for
  // "prefs.json", while "prefs.json.last-good.damaged" does not.
  int Aside(const std::string& base) const {
    int n = 0;
    for (auto& e : fs::directory_iterator(dir_))
      if (e.path().filename().string().rfind(base + ".damaged", 0) == 0) ++n;
    return n;
  }
};

TEST_F(PreferencesDamageTest, ValuesTheGameCannotUseAreTakenFromTheLastGoodCopy) {
  SaveProgress();
  const std::string lastGood = *ReadFile((dir_ / "prefs.json.last-good").string());
  // Each parses, but Level3 holds nothing a level can be; Level4 and the name stay readable.
  for (const std::string bad : {"7", "-1", "\"2\"", "null", "true", "[2]", "{\"a\": 2}", "2.0", "1e300",
                                "18446744073709551616", "99999999999999999999"}) {
    SCOPED_TRACE("Level3 = " + bad);
    // Level4 and the name differ from the saved 2 and "Ann", which shows where each value came
    // from: 1 and "Bo" can only be from this file, and Level3's 2 only from the last good copy.
    Write("prefs.json", "{\"Level3\": " + bad + ", \"Level4\": 1, \"name\": \"Bo\"}");
    // Cleared each round, so the single error expected below belongs to this bad value.
    errors_.clear();
    Preferences p;
    OpenChecked(p);
    EXPECT_EQ(p.GetInt("Level3"), 2) << "a finished level stays finished";
    EXPECT_EQ(p.GetInt("Level4"), 1) << "usable values of the file are kept";
    EXPECT_EQ(p.GetString("name"), "Bo");
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("'Level3'"), std::string::npos) << errors_[0];
    EXPECT_EQ(*ReadFile((dir_ / "prefs.json.last-good").string()), lastGood) << "never replaced by the damage";
  }
  EXPECT_EQ(Aside("prefs.json"), 11) << "each damaged copy is kept, none over another";
}

TEST_F(PreferencesDamageTest, AStopBetweenSettingAsideAndTheNextSaveLosesNothing) {
  SaveProgress();
  Write("prefs.json", "{\"Level3\": 7}");
  {
    Preferences p;
    OpenChecked(p);  // sets the damage aside; the game is killed before its first save
  }
  // Neither opening the store nor destroying it wrote a new prefs.json, so the next store has only
  // the last good copy to go by.
  ASSERT_FALSE(fs::exists(dir_ / "prefs.json"));
  Preferences next;
  OpenChecked(next);
  EXPECT_EQ(next.GetInt("Level3"), 2);
  EXPECT_EQ(next.GetInt("Level4"), 2);
  EXPECT_TRUE(next.Save());
  EXPECT_TRUE(fs::exists(dir_ / "prefs.json"));
}

TEST_F(PreferencesDamageTest, WhatIsNotARegularFileIsSetAsideWithoutBlockingAndTheLastGoodCopyUsed) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> plant;
  };
  const Case cases[] = {
      {"a folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }},
      {"a named pipe with no writer", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"a device that never ends", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
      {"a terabyte file",
       [](const fs::path& p) {
         std::ofstream{p};
         fs::resize_file(p, std::uintmax_t{1} << 40);  // sparse: it takes no room on the disk
       }},
      {"a file that cannot be read",
       [](const fs::path& p) {
         std::ofstream(p) << "{}";
         fs::permissions(p, fs::perms::none);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty folder, otherwise entries set aside by earlier cases would
    // add to the count of 1 below.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    SaveProgress();
    // Only the main file makes way for the planted entry; the last good copy from the save stays.
    fs::remove(dir_ / "prefs.json");
    c.plant(dir_ / "prefs.json");
    if (std::string(c.name) == "a file that cannot be read" && ::geteuid() == 0) continue;  // root reads it
    Preferences p;
    OpenChecked(p);
    EXPECT_EQ(p.GetInt("Level3"), 2);
    EXPECT_EQ(p.GetString("name"), "Ann");
    EXPECT_EQ(errors_.size(), 1u);
    EXPECT_EQ(Aside("prefs.json"), 1);
    ASSERT_TRUE(p.Save());
    // symlink_status looks at the entry itself without following it, so a link still standing in
    // the file's place would not pass as a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir_ / "prefs.json")));
  }
}

// Sets or clears the file system's immutable flag: nobody, the super-user included, may then
// move or replace the entry. False where the file system or the user cannot.
bool SetImmutable(const fs::path& p, bool on) {
  // O_DIRECTORY makes this work on folders only; for a plain file the open fails and the result is
  // false.
  int fd = ::open(p.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  // The flags are read first and only one bit is changed, so the entry's other flags stay as they
  // were.
  flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return ok;
}

TEST_F(PreferencesDamageTest, ADamagedEntryThatCannotBeMovedIsLeftAloneAndNeverSavedOver) {
  SaveProgress();
  fs::remove(dir_ / "prefs.json");
  fs::create_directory(dir_ / "prefs.json");
  // A folder stands where the file belongs, and the flag stops it from being renamed out of the
  // way. Setting the flag needs special rights, hence the skip.
  if (!SetImmutable(dir_ / "prefs.json", true)) GTEST_SKIP() << "no immutable entries here";
  // Clears the flag when the test body ends, also after a failed assertion. Without this, TearDown
  // could not delete the folder.
  struct Release {
    fs::path p;
    ~Release() { SetImmutable(p, false); }
  } release{dir_ / "prefs.json"};
  Preferences p;
  OpenChecked(p);
  EXPECT_EQ(p.GetInt("Level3"), 2) << "the last good copy is used";
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("left as it is"), std::string::npos) << errors_[0];
  p.SetInt("Level5", 1);
  // Saving would have to replace the entry that could not be moved, so it is refused and the new
  // value stays in memory only.
  EXPECT_FALSE(p.Save());
  EXPECT_FALSE(p.writable()) << "so the player is told progress cannot be saved";
  EXPECT_TRUE(fs::is_directory(dir_ / "prefs.json"));
  EXPECT_EQ(Aside("prefs.json"), 0);
  EXPECT_EQ(p.GetInt("Level3"), 2);
}

TEST_F(PreferencesDamageTest, BothCopiesDamagedAreKeptAsideAndTheStoreStartsAfresh) {
  SaveProgress();
  // Takes the first name for damaged copies, so the new one has to move on to "-2" and this text
  // must survive unchanged.
  Write("prefs.json.damaged", "an earlier damaged copy");
  Write("prefs.json", "{\"Level3\": ");
  // An empty file counts as damaged too, which leaves no copy to take values from.
  Write("prefs.json.last-good", "");
  Preferences p;
  OpenChecked(p);
  EXPECT_TRUE(p.startedFresh());
  EXPECT_TRUE(p.values().empty());
  EXPECT_EQ(*ReadFile((dir_ / "prefs.json.damaged").string()), "an earlier damaged copy");
  EXPECT_EQ(*ReadFile((dir_ / "prefs.json.damaged-2").string()), "{\"Level3\": ");
  EXPECT_EQ(*ReadFile((dir_ / "prefs.json.last-good.damaged").string()), "");
  p.SetInt("Level0", 1);
  ASSERT_TRUE(p.Save());
  Preferences again;
  OpenChecked(again);
  // The save above gave the store a file again, so this opening no longer counts as a fresh start.
  EXPECT_FALSE(again.startedFresh());
  EXPECT_EQ(again.GetInt("Level0"), 1);
}

TEST_F(PreferencesDamageTest, NumbersThatDoNotFitAreNeverWrappedOrWritten) {
  // 1099511627776 is 2^40, too large for 32 bits but fine for 64; 1e300 is beyond the range of a
  // float. Neither key starts with "Level", so the level rule accepts both, and the trouble shows
  // only when they are read.
  Write("prefs.json", "{\"big\": 1099511627776, \"huge\": 1e300, \"whole\": 5}");
  Preferences p;
  OpenChecked(p);
  for (int i = 0; i < 100; ++i) {  // read every frame, said once
    // A value that does not fit gives the caller's default instead of a number with its upper bits
    // cut off.
    EXPECT_EQ(p.GetInt("big", -1), -1);
    EXPECT_EQ(p.GetFloat("huge", -1), -1);
  }
  EXPECT_EQ(p.GetLong("big"), std::int64_t{1} << 40);
  EXPECT_EQ(p.GetFloat("whole"), 5.0f) << "a number written without a point is still a number";
  p.SetFloat("delay", 1.5);
  // JSON has no way to write infinity or NaN, so both are refused and 1.5 stays.
  p.SetFloat("delay", std::numeric_limits<double>::infinity());
  p.SetFloat("delay", std::nan(""));
  EXPECT_EQ(p.GetFloat("delay"), 1.5f) << "keeps its value";
  // One report each for "big", "huge" and "delay", in spite of 200 reads that did not fit and two
  // refused writes.
  EXPECT_EQ(errors_.size(), 3u);
  ASSERT_TRUE(p.Save());
  errors_.clear();
  Preferences again;
  OpenChecked(again);
  EXPECT_TRUE(errors_.empty()) << errors_.front();
  EXPECT_EQ(again.GetFloat("delay"), 1.5f);
}

// A disk with no room left: a small file system of its own, filled to the last byte.
class FullDiskTest : public PreferencesStoreTest {
 protected:
  void SetUp() override {
    PreferencesStoreTest::SetUp();
    disk_ = dir_ / "disk";
    fs::create_directories(disk_);
    // Mounting needs special rights; without them the tests of this fixture are skipped.
    if (::mount("tmpfs", disk_.c_str(), "tmpfs", 0, "size=256k") != 0) GTEST_SKIP() << "cannot mount a small disk here";
    mounted_ = true;
  }
  void TearDown() override {
    // The disk is unmounted before the base class deletes the folder it is mounted in. The flag
    // matters because TearDown also runs after a skipped SetUp.
    if (mounted_) ::umount(disk_.c_str());
    PreferencesStoreTest::TearDown();
  }
  // Takes every free byte with a file; its removal frees them again.
  void Fill() {
    std::ofstream f(disk_ / "filler", std::ios::binary);
    std::string block(4096, 'x');
    // Writes whole blocks until one fails; the loop after it uses up what is left byte by byte. It
    // flushes each byte, since put alone only reaches the stream's buffer and would not notice the
    // full disk.
    while (f.write(block.data(), block.size())) {
    }
    f.close();
    std::ofstream g(disk_ / "filler-bytes", std::ios::binary);
    while (g.put('x')) g.flush();
  }
  fs::path disk_;
  bool mounted_ = false;
};

TEST_F(FullDiskTest, JournalsLeaveTheRoomThatSavesNeed) {
  Journal journal("analytics");
  ASSERT_TRUE(journal.Open(disk_.string()));
  for (int i = 0; i < 100; ++i) journal.Write("event");
  // The journal declines to create its file at all, so the save further down finds the disk still
  // free.
  EXPECT_FALSE(fs::exists(disk_ / "journal/analytics.jsonl")) << "the whole disk is less than the room kept for saves";
  EXPECT_EQ(journal.entries().size(), 100u) << "kept in memory";
  Preferences p;
  Open(p, disk_);
  p.SetInt("Level3", 2);
  EXPECT_TRUE(p.Save());
}

TEST_F(FullDiskTest, ASaveThatFindsNoRoomKeepsTheOldFileSaysSoOnceAndTriesAgainAtTheNextChange) {
  Preferences p;
  Open(p, disk_);
  p.SetInt("Level3", 2);
  ASSERT_TRUE(p.Save());
  // Kept to compare byte for byte after the failed saves.
  const std::string saved = *ReadFile((disk_ / "prefs.json").string());
  Fill();
  for (int i = 0; i < 3; ++i) {
    // The names consist of 'a', then 'b', then 'c', so each round is a real change. The last one,
    // never written while the disk was full, is the one expected at the end.
    p.SetString("name", std::string(2000, 'a' + i));  // more than the freed temporary file can hold
    EXPECT_FALSE(p.Save());
  }
  EXPECT_FALSE(p.writable());
  EXPECT_EQ(errors_.size(), 1u);
  EXPECT_EQ(*ReadFile((disk_ / "prefs.json").string()), saved) << "the old file is whole";
  EXPECT_FALSE(fs::exists(disk_ / "prefs.json.tmp"));
  fs::remove(disk_ / "filler");
  // The new change is what makes the store try again. The save then writes all values it holds,
  // including the name from the failed rounds.
  p.SetInt("Level4", 1);
  EXPECT_TRUE(p.Save());
  EXPECT_TRUE(p.writable());
  Preferences again;
  Open(again, disk_);
  EXPECT_EQ(again.GetInt("Level4"), 1);
  EXPECT_EQ(again.GetString("name"), std::string(2000, 'c'));
}

}  // namespace
}  // namespace oj::platform
