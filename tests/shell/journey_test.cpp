// A fresh install played by pointer through the game's own buttons, as a player would: a hint,
// extra time, a time-out and its free revive, a win, a skip from the HUD and one from the pause
// menu, a level unlocked by a video and a change of language; then the app is killed and
// relaunched, and what it saved and posted must all be there.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "game/shell/level_control.h"
#include "game/shell/localize_manager.h"
#include "platform/services/journal.h"
#include "tools/playtest/game_buttons.h"
#include "tools/playtest/level_run.h"

namespace oj::playtest {
namespace {

using Buttons = GameButtons;

// Runs `play` in a process of its own that ends without any clean-up, as a killed app does;
// returns its failure, or empty.
std::string RunAndKill(const std::function<void()>& play) {
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  std::fflush(stdout);
  pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    std::string failure;
    {
      ConsoleCapture capture;
      try {
        play();
      } catch (const std::exception& e) {
        failure = e.what();
      }
      if (failure.empty() && !capture.Errors().empty()) failure = "error logged: " + capture.Errors().front();
    }
    if (!failure.empty() && write(fds[1], failure.data(), failure.size()) < 0) failure.clear();
    std::_Exit(failure.empty() ? 0 : 1);
  }
  close(fds[1]);
  std::string failure;
  char buf[512];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) failure.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status)) return "the first launch crashed";
  if (WEXITSTATUS(status) != 0 && failure.empty()) return "the first launch failed";
  return failure;
}

Options Screen() {
  Options o;
  o.width = 540;
  o.height = 960;
  return o;
}

class JourneyTest : public testing::Test {
 protected:
  void SetUp() override { data_ = Harness::NewDataFolder(); }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(data_, ec);
  }
  std::filesystem::path data_;
};

// The player's moves of the first launch, each through what the screen shows.
void FirstLaunch(const std::filesystem::path& data, int* language) {
  Harness h(Screen(), Harness::kFirstScene, Harness::Start::AsInstalled, data);
  Player player(h, PlayerOptionsFor(Screen()));
  Buttons b(h, player);
  auto playing = [&] { return b.Playing(); };

  // A fresh install opens straight into the first level.
  WaitForLevel(h, "Level1");
  // The first hint of a level costs a video; it shows the hint and lowers the level to two stars.
  b.TapUntil(
      ui::kHudHint, [&] { return b.AdShown(); }, "Level1", "hint");
  b.WatchAd("Level1 hint");
  b.WaitUntil([&] { return b.PopupShown("hint"); }, 3, "Level1", "no hint after the video");
  b.TapUntil(Buttons::PopupButton("hint", "close"), playing, "Level1", "closing the hint");
  // Extra time: a video for 30 seconds more.
  const int before = LevelControl::Instance->GetTime();
  b.TapUntil(
      ui::kHudAddTime, [&] { return b.AdShown(); }, "Level1", "extra time");
  b.WatchAd("Level1 extra time");
  b.WaitUntil(playing, 3, "Level1", "play did not go on after the extra time");
  if (LevelControl::Instance->GetTime() < before + 25) throw StepFailed("Level1: the extra time gave no seconds");
  // Time runs out; the first revive ever is free.
  b.WaitUntil([&] { return b.PopupShown("lose"); }, 400, "Level1", "time never ran out");
  b.TapUntil(Buttons::PopupButton("lose", "revive"), playing, "Level1", "reviving");
  PlayToWin(h, player, LoadSteps(WalkthroughOf("Level1")));
  b.TapUntil(
      Buttons::PopupButton("win", "next"), [&] { return !b.PopupShown("win"); }, "Level1", "next");

  // The HUD's skip: a video wins the level with one star.
  WaitForLevel(h, "Level2");
  b.TapUntil(
      ui::kHudSkip, [&] { return b.PopupShown("skip"); }, "Level2", "skip");
  b.TapUntil(
      Buttons::PopupButton("skip", "skip"), [&] { return b.AdShown(); }, "Level2", "skip by video");
  b.WatchAd("Level2 skip");
  b.WaitUntil([&] { return b.PopupShown("win"); }, 5, "Level2", "no win popup after the skip");
  b.TapUntil(
      Buttons::PopupButton("win", "next"), [&] { return !b.PopupShown("win"); }, "Level2", "next");

  // The pause menu's skip: a video finishes the level and goes on to the next.
  WaitForLevel(h, "Level3");
  b.TapUntil(
      ui::kHudPause, [&] { return b.PopupShown("pause"); }, "Level3", "pause");
  b.TapUntil(
      Buttons::PopupButton("pause", "next"), [&] { return b.AdShown(); }, "Level3", "skip from the pause");
  b.WatchAd("Level3 skip");
  WaitForLevel(h, "Level4");

  // Home, and a locked level opened for a video.
  b.TapUntil(
      ui::kHudPause, [&] { return b.PopupShown("pause"); }, "Level4", "pause");
  b.TapUntil(
      Buttons::PopupButton("pause", "home"), [&] { return !b.PopupShown("pause"); }, "Level4", "home");
  b.TapUntil(
      b.HomeCard(6, false, "home"), [&] { return b.PopupShown("unlock"); }, "home", "the locked card of level 6");
  b.TapUntil(
      Buttons::PopupButton("unlock", "play"), [&] { return b.AdShown(); }, "home", "unlock by video");
  b.WatchAd("home unlock");
  WaitForLevel(h, "Level6");

  // The language, from the home screen's settings.
  b.TapUntil(
      ui::kHudPause, [&] { return b.PopupShown("pause"); }, "Level6", "pause");
  b.TapUntil(
      Buttons::PopupButton("pause", "home"), [&] { return !b.PopupShown("pause"); }, "Level6", "home");
  b.TapUntil(
      "screens/home/top/settings", [&] { return b.PopupShown("setting"); }, "home", "settings");
  const int was = Prefs::GetInt("Localize", -1);
  b.TapUntil(
      Buttons::PopupButton("setting", "language/head"),
      [&] { return h.Drawn(Buttons::PopupButton("setting", "language/list/l1")).has_value(); }, "settings",
      "the language list");
  b.TapUntil(
      Buttons::PopupButton("setting", "language/list/l1"), [&] { return Prefs::GetInt("Localize", -1) != was; },
      "settings", "another language");
  *language = Prefs::GetInt("Localize", -1);
  b.TapUntil(
      Buttons::PopupButton("setting", "close"), [&] { return !b.PopupShown("setting"); }, "settings", "close");
  // Killed here: nothing more is saved than what the game saved by itself.
}

TEST_F(JourneyTest, AFreshInstallPlayedByPointerKeepsItsProgressAndRecordsAcrossAKill) {
  int language = -1;
  int pipeLanguage[2];
  ASSERT_EQ(pipe(pipeLanguage), 0);
  std::string failure = RunAndKill([&] {
    FirstLaunch(data_, &language);
    if (write(pipeLanguage[1], &language, sizeof language) < 0) throw StepFailed("cannot report the language");
  });
  close(pipeLanguage[1]);
  ASSERT_EQ(failure, "");
  ASSERT_EQ(read(pipeLanguage[0], &language, sizeof language), static_cast<ssize_t>(sizeof language));
  close(pipeLanguage[0]);
  EXPECT_NE(language, 0);

  // What the killed launch posted is in the analytics journal of its data folder.
  std::map<std::string, int> events;
  int outOfTime = 0;
  for (const auto& e : platform::Journal::ReadFile((data_ / "journal" / "analytics.jsonl").string())) {
    if (e.value("call", "") != "logEvent") continue;
    const std::string name = e.value("name", "");
    ++events[name];
    if (name == "level_end" && e.dump().find("out_of_time") != std::string::npos) ++outOfTime;
  }
  std::string all;
  for (auto& [name, n] : events) all += name + "=" + std::to_string(n) + " ";
  SCOPED_TRACE(all);
  EXPECT_EQ(events["level_start"], 6);  // levels 1, 2, 3, 4 and 6, and the revive
  EXPECT_EQ(events["level_end"], 5);    // the time-out, the win, two for the HUD's skip, the pause skip
  EXPECT_EQ(outOfTime, 1);
  EXPECT_EQ(events["video_rewarded"], 5);  // hint, extra time, two skips, the unlock
  EXPECT_EQ(events["complete_level_001"], 1);
  EXPECT_EQ(events["complete_level_002"], 1);

  ConsoleCapture capture;
  Harness h(Screen(), Harness::kFirstScene, Harness::Start::AsInstalled, data_);
  // The relaunch on the first day reopens the level last loaded, the one unlocked by video.
  WaitForLevel(h, "Level6");
  struct Key {
    const char* key;
    int value;
  } saved[] = {
      {"Level0", 2},          {"StarLevel0", 2},  // won after a hint
      {"Level1", 2},          {"StarLevel1", 1},  // skipped from the HUD
      {"Level2", 2},          {"StarLevel2", 1},  // skipped from the pause menu
      {"Level3", 1},                              // open, left for home
      {"Level4", 0},                              // never opened
      {"Level5", 1},          {"LevelJump5", 0},  // unlocked by video, then left through the pause menu
      {"LevelJumpTrack5", 1}, {"TheFirstLose", 1}, {"ChooseLevel", 5},
  };
  for (const Key& k : saved) EXPECT_EQ(Prefs::GetInt(k.key), k.value) << k.key;
  EXPECT_EQ(Prefs::GetInt("Localize", -1), language);
  for (int i = 0; i < 120; ++i) h.Frame();  // the table loads over a few frames
  ASSERT_TRUE(LocalizeManager::Instance);
  EXPECT_EQ(static_cast<int>(LocalizeManager::Instance->GetTypeLocalize()), language);
  EXPECT_NE(LocalizeManager::Instance->GetTextByKey("Resume"), "Resume");

  EXPECT_TRUE(capture.Errors().empty()) << capture.Errors().front();
}

}  // namespace
}  // namespace oj::playtest
