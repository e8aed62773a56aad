// A data folder that cannot be written: the game starts, plays and wins the first level by
// pointer, keeps the progress in memory, shows the player one line saying that progress cannot be
// saved, and writes one warning naming the folder (no error, and nothing more at each save).
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "tools/playtest/level_run.h"

namespace oj::playtest {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNoticeLine = "screens/notice/line";
constexpr int kFramesPerSecond = 60;

struct Unwritable {
  const char* name;
  bool holdsForRoot;  // permissions do not bind the super-user; a regular file does
  // Makes the data folder under `root` and returns it.
  fs::path (*make)(const fs::path& root);
};

const Unwritable kCases[] = {
    {"its parent is a regular file", true,
     [](const fs::path& root) {
       std::ofstream(root / "plain-file") << "x";
       return root / "plain-file" / "data";
     }},
    {"it is read-only", false,
     [](const fs::path& root) {
       fs::create_directories(root / "data");
       fs::permissions(root / "data", fs::perms::owner_read | fs::perms::owner_exec);
       return root / "data";
     }},
};

class UnwritableDataTest : public testing::TestWithParam<Unwritable> {
 protected:
  void SetUp() override { root_ = Harness::NewDataFolder(); }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(root_ / "data", fs::perms::owner_all, ec);
    fs::remove_all(root_, ec);
  }
  fs::path root_;
};

TEST_P(UnwritableDataTest, TheGamePlaysOnAndSaysOnceThatProgressCannotBeSaved) {
  if (!GetParam().holdsForRoot && ::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the super-user";
  const fs::path data = GetParam().make(root_);
  Options o;
  ConsoleCapture capture;
  int shownFrames = 0, showings = 0;
  bool wasShown = false;
  std::string said;
  {
    Harness h(o, "Level1", Harness::Start::AsInstalled, data);
    auto watch = [&] {
      GameObject* line = h.FindObject(kNoticeLine);
      bool shown = line && line->activeInHierarchy() && line->GetComponent<CanvasGroup>()->alpha > 0.5f;
      if (shown && !wasShown) {
        ++showings;
        said = line->Find("text")->GetComponent<Text>()->text;
      }
      shownFrames += shown ? 1 : 0;
      wasShown = shown;
    };
    // A fresh install opens straight into the first level; the line shows over the splash.
    for (int f = 0; f < 8 * kFramesPerSecond; ++f) {
      watch();
      h.Frame();
    }
    WaitForLevel(h, "Level1");
    Player player(h, PlayerOptionsFor(o));
    PlayToWin(h, player, LoadSteps(WalkthroughOf("Level1")));
    // The win saves at once, and every changed frame tries again; the line does not come back.
    for (int f = 0; f < 6 * kFramesPerSecond; ++f) {
      watch();
      h.Frame();
    }
    EXPECT_EQ(Prefs::GetInt("Level0"), 2) << "the first level is finished, in memory";
    EXPECT_EQ(Prefs::GetInt("Level1"), 1) << "and the second one open";
    EXPECT_FALSE(Prefs::CanSave());
  }
  EXPECT_EQ(showings, 1);
  EXPECT_GT(shownFrames, 3 * kFramesPerSecond) << "long enough to be read";
  EXPECT_EQ(said, "Progress cannot be saved");
  EXPECT_TRUE(capture.Errors().empty()) << capture.Errors().front();
  // One warning names the folder; beside it only the settings record's note that it found no
  // file, which every first start writes.
  int aboutTheFolder = 0;
  for (const LogLine& l : capture.lines())
    if (l.level == LogLevel::Warning && l.text.find(data.string()) != std::string::npos &&
        l.text.rfind("File or path does not exist!", 0) != 0)
      ++aboutTheFolder;
  EXPECT_EQ(aboutTheFolder, 1);
  EXPECT_FALSE(fs::exists(data / "prefs.json"));
}

INSTANTIATE_TEST_SUITE_P(Folders, UnwritableDataTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Unwritable>& i) {
                           return i.index == 0 ? "ParentIsAFile" : "ReadOnly";
                         });

}  // namespace
}  // namespace oj::playtest
