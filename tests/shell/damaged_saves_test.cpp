// Saved files damaged between two runs: the game starts, keeps what can be kept, and tells the
// player once, on screen and in their language, when nothing could.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/shell/data_config.h"
#include "kernel/remote_config_controller.h"
#include "platform/storage/file_io.h"
#include "tools/playtest/level_run.h"

namespace oj::playtest {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFreshLine = "screens/notice/fresh";
constexpr const char* kSaveLine = "screens/notice/line";
constexpr int kFramesPerSecond = 60;

class DamagedSavesTest : public testing::Test {
 protected:
  void SetUp() override { data_ = Harness::NewDataFolder(); }
  void TearDown() override { fs::remove_all(data_); }
  void Write(const std::string& name, const std::string& text) { std::ofstream(data_ / name) << text; }
  // Runs the installed game for `seconds`, counting how often each notice line comes up.
  void Run(Harness& h, int seconds) {
    for (int f = 0; f < seconds * kFramesPerSecond; ++f) {
      for (auto [path, count, was] :
           {std::tuple{kFreshLine, &freshShown_, &freshWas_}, std::tuple{kSaveLine, &saveShown_, &saveWas_}}) {
        GameObject* line = h.FindObject(path);
        bool shown = line && line->activeInHierarchy() && line->GetComponent<CanvasGroup>()->alpha > 0.5f;
        if (shown && !*was) {
          ++*count;
          said_ = line->Find("text")->GetComponent<Text>()->text;
        }
        *was = shown;
      }
      h.Frame();
    }
  }
  fs::path data_;
  int freshShown_ = 0, saveShown_ = 0;
  bool freshWas_ = false, saveWas_ = false;
  std::string said_;
};

TEST_F(DamagedSavesTest, BothCopiesDamagedAreKeptAsideAndThePlayerIsToldOnce) {
  Write("prefs.json", "{\"Level0\": 2, \"Localize\": 1, \"Lev");
  Write("prefs.json.last-good", "{\"Level0\": 2, \"Locali");
  Write("prefs.json.damaged", "from an earlier run");
  Options o;
  ConsoleCapture capture;
  {
    Harness h(o, "Level1", Harness::Start::AsInstalled, data_);
    EXPECT_TRUE(Prefs::StartedFresh());
    Run(h, 12);
    WaitForLevel(h, "Level1");  // a fresh start opens straight into the first level
  }
  EXPECT_EQ(freshShown_, 1);
  EXPECT_EQ(saveShown_, 0);
  EXPECT_EQ(said_, "Saved progress was damaged; starting afresh");
  EXPECT_EQ(*platform::ReadFile((data_ / "prefs.json.damaged").string()), "from an earlier run");
  EXPECT_TRUE(fs::exists(data_ / "prefs.json.damaged-2"));
  EXPECT_TRUE(fs::exists(data_ / "prefs.json.last-good.damaged"));
  EXPECT_TRUE(capture.Errors().empty()) << capture.Errors().front();
}

TEST_F(DamagedSavesTest, AProgressValueOutOfRangeIsTakenFromTheLastGoodCopyAndAPipeNeverHangsTheStart) {
  const std::string lastGood = "{\"Level0\": 2, \"Level1\": 2, \"Level2\": 1, \"StarLevel0\": 3, \"ChooseLevel\": 2}";
  // A level state the game has no meaning for, a star count as text, a level number past 32 bits.
  for (const std::string& prefs :
       {std::string("{\"Level0\": 7, \"Level1\": 2, \"Level2\": 1, \"StarLevel0\": \"3\", \"ChooseLevel\": 2}"),
        std::string("{\"Level0\": 2, \"Level1\": -1, \"Level2\": 1, \"StarLevel0\": 3, \"ChooseLevel\": 4294967298}"),
        std::string("pipe")}) {
    SCOPED_TRACE(prefs);
    fs::remove_all(data_);
    fs::create_directories(data_);
    Write("prefs.json.last-good", lastGood);
    if (prefs == "pipe")
      ASSERT_EQ(::mkfifo((data_ / "prefs.json").c_str(), 0644), 0);
    else
      Write("prefs.json", prefs);
    Options o;
    Harness h(o, "Level1", Harness::Start::AsInstalled, data_);
    EXPECT_FALSE(Prefs::StartedFresh());
    EXPECT_EQ(Prefs::GetInt("Level0"), 2) << "a finished level stays finished";
    EXPECT_EQ(Prefs::GetInt("Level1"), 2);
    EXPECT_EQ(Prefs::GetInt("StarLevel0"), 3);
    EXPECT_EQ(Prefs::GetInt("ChooseLevel"), 2);
    EXPECT_TRUE(fs::exists(data_ / "prefs.json.damaged"));
    h.Frame();
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data_ / "prefs.json"))) << "the repaired store is saved";
  }
}

// Remote answers that once cost every finished level at the next start, or stopped every start.
TEST_F(DamagedSavesTest, HostileRemoteAnswersNeverCostProgressOrAStart) {
  const std::string progress = R"({"Level0": 2, "Level1": 2, "Level2": 1, "StarLevel0": 3, "StarLevel1": 2})";
  Write("prefs.json", progress);
  Write("services.json", R"({"remoteConfig": "remote.json"})");
  Write("remote.json", R"({"delay_after_in_load_before_ads": 1e39, "delay_after_ads_to_action": -1e39,
                           "check_internet_time_gap": 1e39, "min_seconds_out_focus": "NaN",
                           "interstitial_time_gap": 99999999999, "show_app_open_ads": [true], "ads_on_focus_time_gap": 7})");
  const std::string deep = "{\"a\": " + std::string(500'000, '[') + "}";
  // The first run takes the answer; the second starts on what the first kept, then meets a kept
  // copy nested without end and a source that is a pipe; the third a source that never ends.
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    if (run == 1) {
      Write("remote_config.json", deep);
      fs::remove(data_ / "remote.json");
      ASSERT_EQ(::mkfifo((data_ / "remote.json").c_str(), 0644), 0);
    } else if (run == 2) {
      fs::remove(data_ / "remote.json");
      fs::create_symlink("/dev/zero", data_ / "remote.json");
    }
    // Each run is a new start of the app: nothing of the remote configuration stays in memory.
    SharedRemoteConfigController::ResetForNewRun();
    Options o;
    ConsoleCapture capture;
    Harness h(o, "Level1", Harness::Start::AsInstalled, data_);
    Run(h, 6);
    WaitForLevel(h, "Level1");
    EXPECT_FALSE(Prefs::StartedFresh());
    EXPECT_FALSE(fs::exists(data_ / "prefs.json.damaged")) << "nothing the game wrote is damage";
    EXPECT_EQ(Prefs::GetInt("Level0"), 2);
    EXPECT_EQ(Prefs::GetInt("Level1"), 2);
    EXPECT_EQ(Prefs::GetInt("StarLevel0"), 3);
    // The answer was taken: its good value is kept, the others refused and not kept.
    EXPECT_EQ(Prefs::GetInt("remote_value_ads_on_focus_time_gap"), 7);
    EXPECT_FALSE(Prefs::HasKey("remote_value_delay_after_in_load_before_ads"));
    EXPECT_EQ(Prefs::GetInt("remote_value_check_internet_time_gap", 30), 30);
    EXPECT_TRUE(capture.Errors().empty()) << capture.Errors().front();
  }
}

TEST_F(DamagedSavesTest, ASettingIsSavedInTheFrameItChanges) {
  Options o;
  Harness h(o, "Level1", Harness::Start::AsInstalled, data_);
  Run(h, 8);
  WaitForLevel(h, "Level1");
  const fs::path file = data_ / "data/Config/DataConfig.txt";
  GameConfig::Data.VolumeSound = !GameConfig::Data.VolumeSound;
  GameConfig::Data.Coin += 5;
  h.Frame();
  // What a kill now would leave on disk.
  auto saved = DataConfig::FromJson(*platform::ReadFile(file.string()));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->VolumeSound, GameConfig::Data.VolumeSound);
  EXPECT_EQ(saved->Coin, GameConfig::Data.Coin);
  auto copy = DataConfig::FromJson(*platform::ReadFile(file.string() + ".last-good"));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Coin, GameConfig::Data.Coin);
}

}  // namespace
}  // namespace oj::playtest
