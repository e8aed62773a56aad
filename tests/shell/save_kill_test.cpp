// The game killed while it saves: a child process saves changing progress (the preferences and
// the settings record) as fast as it can and is killed with SIGKILL at seeded random moments, a
// hundred times. After every kill the data folder must hold the last save the child finished or
// the one it had under way, each file whole: never empty, cut short, mixed or the defaults.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "game/shell/data_config.h"

namespace oj {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 100;
constexpr unsigned kSeed = 20261229;
constexpr int kLongestLifeMicros = 12000;  // a child lives up to this long before its kill

// What save number i writes: values that differ in length from one save to the next, so that a
// file cut short or mixed from two saves cannot pass for a whole one.
std::string BandFor(int i) { return std::string(static_cast<size_t>(1 + i % 37), static_cast<char>('0' + i % 9)); }
std::string NameFor(int i) { return "P" + std::to_string(i) + std::string(static_cast<size_t>(i % 23), 'x'); }

void SaveProgress(int i) {
  Prefs::SetInt("Level3", i);
  Prefs::SetInt("StarLevel3", i % 4);
  Prefs::SetString("BandSave", BandFor(i));
  Prefs::Save();
  GameConfig::Data.Coin = i;
  GameConfig::Data.Name = NameFor(i);
  CustomFile::Save(GameConfig::Data, "Config", "DataConfig");
}

// Saves 'from', 'from' + 1 ... until killed; after each finished save it writes the number.
[[noreturn]] void SaveUntilKilled(const fs::path& folder, int from, int report) {
  Console::SetEcho(false);
  Prefs::Open(folder.string());
  for (int i = from;; ++i) {
    SaveProgress(i);
    if (write(report, &i, sizeof i) != sizeof i) std::_Exit(3);
  }
}

class SaveKillTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("oj-save-kill-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    Prefs::ResetInMemory();
    GameConfig::Data = DataConfig{};
    fs::remove_all(folder_);
  }
  fs::path folder_;
};

TEST_F(SaveKillTest, AKilledSaveLeavesTheOldOrTheNewProgress) {
  ConsoleCapture quiet;
  Prefs::Open(folder_.string());
  SaveProgress(0);
  int level = 0, coin = 0;  // the save each file holds
  std::mt19937 random(kSeed);
  std::uniform_int_distribution<int> life(0, kLongestLifeMicros);
  for (int kill = 0; kill < kKills; ++kill) {
    const int from = std::max(level, coin) + 1;  // each save a new value
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      SaveUntilKilled(folder_, from, fds[1]);
    }
    close(fds[1]);
    // Once the child is saving (its first save is whole), it dies at a random moment of the saves
    // that follow, however busy the machine is.
    int finished = -1;  // the last save the child reported whole
    ASSERT_EQ(read(fds[0], &finished, sizeof finished), static_cast<ssize_t>(sizeof finished));
    std::this_thread::sleep_for(std::chrono::microseconds(life(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "kill " << kill << ": the child ended by itself";
    for (int n; read(fds[0], &n, sizeof n) == sizeof n;) finished = n;
    close(fds[0]);
    // Each file holds the last finished save or the one under way.
    auto whole = [&](int now) { return now == finished || now == finished + 1; };

    // The next start of the game reads the folder.
    Prefs::Open(folder_.string());
    LoadDataConfig();
    SCOPED_TRACE("kill " + std::to_string(kill) + ": saves from " + std::to_string(from) + ", the last finished " +
                 std::to_string(finished));
    const int nowLevel = Prefs::GetInt("Level3", -1);
    ASSERT_TRUE(whole(nowLevel)) << "prefs.json holds save " << nowLevel;
    EXPECT_EQ(Prefs::GetInt("StarLevel3", -1), nowLevel % 4);
    EXPECT_EQ(Prefs::GetString("BandSave"), BandFor(nowLevel));
    const int nowCoin = GameConfig::Data.Coin;
    ASSERT_TRUE(whole(nowCoin)) << "the settings record holds save " << nowCoin;
    EXPECT_EQ(GameConfig::Data.Name, NameFor(nowCoin));
    for (const auto& entry : fs::recursive_directory_iterator(folder_))
      EXPECT_NE(entry.path().extension(), ".tmp") << "left over: " << entry.path();
    level = nowLevel;
    coin = nowCoin;
  }
}

}  // namespace
}  // namespace oj
