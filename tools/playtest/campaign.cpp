#include "tools/playtest/campaign.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/content/scenes.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "game/shell/level_manager.h"
#include "game/shell/popup_load_scene.h"
#include "tools/playtest/game_buttons.h"
#include "tools/playtest/level_run.h"

namespace oj::playtest {

namespace {

// One launch of the game on the campaign's data folder.
class Launch {
 public:
  Launch(const Options& o, const std::filesystem::path& data)
      : h_(o, Harness::kFirstScene, Harness::Start::AsInstalled, data),
        player_(h_, PlayerOptionsFor(o)),
        buttons_(h_, player_) {}

  Harness& harness() { return h_; }

  // Plays the open level's walkthrough to its win.
  void Win(const std::string& scene) {
    WaitForLevel(h_, scene);
    PlayToWin(h_, player_, LoadSteps(WalkthroughOf(scene)));
  }

  void Next(const std::string& scene) {
    buttons_.TapUntil(
        GameButtons::PopupButton("win", "next"), [this] { return !buttons_.PopupShown("win"); }, scene,
        "the win popup's next button");
    // After a certain level the rate prompt comes once, before the next level loads.
    for (int f = 0; f < kRatePromptFrames && !buttons_.PopupShown("rate") && !Loading(); ++f) h_.Frame();
    if (buttons_.PopupShown("rate"))
      buttons_.TapUntil(
          GameButtons::PopupButton("rate", "close"), [this] { return !buttons_.PopupShown("rate"); }, scene,
          "closing the rate prompt");
  }

  void HomeFromWin(const std::string& scene) {
    buttons_.TapUntil(
        GameButtons::PopupButton("win", "home"), [this] { return HomeShown(); }, scene, "the win popup's home button");
  }

  void HomeFromPause(const std::string& scene) {
    buttons_.TapUntil(
        ui::kHudPause, [this] { return buttons_.PopupShown("pause"); }, scene, "pausing");
    buttons_.TapUntil(
        GameButtons::PopupButton("pause", "home"), [this] { return HomeShown(); }, scene,
        "the pause popup's home button");
  }

  // Taps the home list's card that shows `number` and waits for its level to leave the home screen.
  void OpenFromHome(int number, bool special, const std::string& scene) {
    buttons_.TapUntil(
        buttons_.HomeCard(number, special, scene), [this] { return !buttons_.HomeShown(); }, scene, "the level card");
  }

 private:
  bool HomeShown() const { return buttons_.HomeShown(); }
  static bool Loading() { return Popup_LoadScene::Instance && Popup_LoadScene::Instance->Busy(); }
  static constexpr int kRatePromptFrames = 90;

  Harness h_;
  Player player_;
  GameButtons buttons_;
};

// The first launch: a fresh install plays levels 1 to `half` by the win popup's next button
// and is killed in the frame its last win counts. Returns the failure, or empty.
std::string FirstLaunch(const Options& o, const std::filesystem::path& data, const std::vector<std::string>& levels,
                        size_t half) {
  ConsoleCapture capture;
  try {
    Launch launch(o, data);
    for (size_t i = 0; i < half; ++i) {
      launch.Win(levels[i]);
      if (i + 1 < half) launch.Next(levels[i]);
    }
  } catch (const std::exception& e) {
    return e.what();
  }
  if (!capture.Errors().empty()) return "error logged: " + capture.Errors().front();
  return {};
}

}  // namespace

int Campaign(const Options& o) {
  ConsoleCapture capture;
  std::string problem;
  const auto levels = Scenes::LevelScenes();
  const auto specials = Scenes::SpecialScenes();
  const std::filesystem::path data = Harness::NewDataFolder();
  const size_t half = std::max<size_t>(1, levels.size() / 2);
  try {
    if (levels.empty()) throw StepFailed("no levels");
    // The first launch runs in a process of its own, which ends without any clean-up, as a
    // killed app does.
    std::fflush(stdout);
    pid_t child = fork();
    if (child == 0) {
      std::string failed = FirstLaunch(o, data, levels, half);
      if (!failed.empty()) std::printf("campaign FAILED first launch: %s\n", failed.c_str());
      std::fflush(stdout);
      std::_Exit(failed.empty() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0) throw StepFailed("cannot start the first launch");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw StepFailed("the first launch failed");

    Launch launch(o, data);
    // What the killed launch finished is saved: levels before the half are done, the next is open
    // and chosen.
    for (size_t i = 0; i < half; ++i)
      if (Prefs::GetInt("Level" + std::to_string(i)) != 2 || Prefs::GetInt("StarLevel" + std::to_string(i)) < 1)
        throw StepFailed("after the relaunch " + levels[i] + " is not saved as finished");
    if (half < levels.size()) {
      if (Prefs::GetInt("Level" + std::to_string(half)) != 1)
        throw StepFailed("after the relaunch " + levels[half] + " is not open");
      if (Prefs::GetInt("ChooseLevel") != static_cast<int>(half))
        throw StepFailed("after the relaunch the chosen level is " + std::to_string(Prefs::GetInt("ChooseLevel")));
    }
    // The relaunch is on the day of the first start, so it opens straight into the chosen level;
    // the player goes home and picks that level from the list instead.
    const std::string& reopened = levels[half < levels.size() ? half : 0];
    WaitForLevel(launch.harness(), reopened);
    launch.HomeFromPause(reopened);
    launch.OpenFromHome(static_cast<int>(half < levels.size() ? half : 0) + 1, false, reopened);
    for (size_t i = half; i < levels.size(); ++i) {
      launch.Win(levels[i]);
      if (i + 1 < levels.size()) launch.Next(levels[i]);
    }
    // Winning the last level wraps to the first.
    if (half < levels.size()) {
      launch.Next(levels.back());
      WaitForLevel(launch.harness(), levels.front());
      launch.HomeFromPause(levels.front());
    }
    int stars = 0;
    for (size_t i = 0; i < levels.size(); ++i) stars += Prefs::GetInt("StarLevel" + std::to_string(i));
    // Each special level whose stars are reached opens from its card.
    const auto& need = LevelManager::Instance->numberStarLevelSPCs;
    for (size_t j = 0; j < specials.size(); ++j) {
      if (j < need.size() && stars < need[j]) continue;
      launch.OpenFromHome(static_cast<int>(j) + 1, true, specials[j]);
      launch.Win(specials[j]);
      launch.HomeFromWin(specials[j]);
      if (Prefs::GetInt("StarSPC" + std::to_string(j)) < 1) throw StepFailed(specials[j] + ": no stars kept");
    }
    for (size_t i = 0; i < levels.size(); ++i)
      if (Prefs::GetInt("Level" + std::to_string(i)) != 2) throw StepFailed(levels[i] + " is not finished");
  } catch (const std::exception& e) {
    problem = e.what();
  }
  if (problem.empty() && !capture.Errors().empty()) problem = "error logged: " + capture.Errors().front();
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  return ReportScene("campaign", problem);
}

}  // namespace oj::playtest
