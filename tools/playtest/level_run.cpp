#include "tools/playtest/level_run.h"

#include <algorithm>
#include <cstdio>

#include "engine/content/scenes.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "game/shell/game_control.h"
#include "game/shell/game_manager.h"
#include "game/shell/level_control.h"
#include "game/shell/level_manager.h"
#include "game/shell/popup_load_scene.h"
#include "game/shell/popup_splash.h"

namespace oj::playtest {

namespace {
constexpr float kOpenTimeout = 20;  // seconds for start-up, splash and wipe
constexpr int kFramesPerSecond = 60;
}  // namespace

bool LevelWon() {
  LevelControl* lc = LevelControl::Instance.get();
  return lc && lc->EndedByItems();
}

std::string ItemsLeftText() {
  LevelControl* lc = LevelControl::Instance.get();
  if (!lc) return "no level controller runs";
  std::string names;
  for (const Ref<CountedItem>& item : lc->itemGames)
    if (item) names += (names.empty() ? ": " : ", ") + item->gameObject().Path();
  return std::to_string(lc->GetCountItem()) + " counted items left" + names;
}

int UncountedLevel(const std::string& scene) {
  int n = 0;
  if (scene.rfind("Level", 0) != 0 || std::sscanf(scene.c_str() + 5, "%d", &n) != 1) return 0;
  return n > static_cast<int>(Scenes::LevelScenes().size()) && Scenes::Exists(scene) ? n : 0;
}

void WaitForLevel(Harness& h, const std::string& scene) {
  // The game opens the level it chose in place of one beyond a gap; the level-choosing tool's
  // load then takes it to the one asked for, as a developer would.
  const int uncounted = UncountedLevel(scene);
  bool hopped = false;
  for (int i = 0; i < kOpenTimeout * kFramesPerSecond; ++i) {
    LevelControl* lc = LevelControl::Instance.get();
    LevelManager* lm = LevelManager::Instance.get();
    GameControl* gc = GameControl::Instance.get();
    Popup_LoadScene* loader = Popup_LoadScene::Instance.get();
    bool loading = loader && loader->gameObject().activeInHierarchy();
    // The start-up splash stays over the level for a second after it has handed over, taking
    // every press; a player starts once it has gone, and so does the walkthrough.
    GameManager* gm = GameManager::Instance.get();
    Popup_Splash* splash = Popup_Splash::Instance.get();
    bool starting = (gm && !gm->splashDone()) || (splash && splash->gameObject().activeInHierarchy());
    const bool ready =
        lc && lc->isActiveAndEnabled() && (!lm || !lm->PendingGame) && (!gc || gc->isGamePlay) && !loading && !starting;
    if (ready && h.engine().activeScene().name() == scene) return;
    if (ready && uncounted && !hopped && loader) {
      loader->LoadLevelTest(uncounted);
      hopped = true;
    }
    h.Frame();
  }
  LevelManager* lm = LevelManager::Instance.get();
  GameControl* gc = GameControl::Instance.get();
  throw StepFailed(scene + ": the level never opened (the game shows " + h.engine().activeScene().name() +
                   (lm && lm->PendingGame ? ", frozen" : "") + (gc && !gc->isGamePlay ? ", not in play" : "") +
                   (h.engine().suspended() ? ", suspended" : "") + ")");
}

std::filesystem::path WalkthroughOf(const std::string& scene) {
  return Scenes::FileOf(scene).parent_path() / "walkthrough.yaml";
}

PlayerOptions PlayerOptionsFor(const Options& o) {
  return PlayerOptions{.aimError = o.seed ? 0.15f : 0.0f, .seed = static_cast<unsigned>(o.seed)};
}

namespace {
bool IsGesture(const Step& s) {
  return s.kind != StepKind::Picture && s.kind != StepKind::Shot && s.kind != StepKind::Wait;
}
}  // namespace

void PlayToWin(Harness& h, Player& player, const std::vector<Step>& steps,
               const std::function<void(const Step&)>& afterGesture) {
  if (steps.empty()) throw StepFailed(h.scene() + ": no walkthrough");
  // Waits and pictures alone never win: a win needs the player's own moves.
  if (std::none_of(steps.begin(), steps.end(), IsGesture))
    throw StepFailed(steps.front().where + ": the walkthrough has no gesture (tap, drag, hold or rub)");
  ConsoleCapture capture;
  size_t last = steps.size() - 1;
  while (!IsGesture(steps[last])) --last;
  // With --shots: a picture at the start, after each gesture and at the win (Shot does nothing
  // without the option).
  h.Shot("start");
  int gesture = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    player.Play(steps[i]);
    if (!capture.Errors().empty()) throw StepFailed(steps[i].where + ": error logged: " + capture.Errors().front());
    if (IsGesture(steps[i])) h.Shot("after-" + std::to_string(++gesture));
    if (i < last && LevelWon()) throw StepFailed(steps[i].where + ": won before the last gesture");
    if (i < last && afterGesture && IsGesture(steps[i])) {
      afterGesture(steps[i]);
      if (!capture.Errors().empty()) throw StepFailed(steps[i].where + ": error logged: " + capture.Errors().front());
    }
  }
  // The waits and pictures after the last gesture play as written, as `script` plays them, so a
  // hint picture shows the solved scene before an outro carries it away; then the level must end
  // by its own last report within kEndSeconds.
  for (int f = 0; f < kEndSeconds * kFramesPerSecond && !LevelWon(); ++f) h.Frame();
  if (!LevelWon())
    throw StepFailed(steps[last].where + ": the level has not ended " + std::to_string(int(kEndSeconds)) +
                     " s after the walkthrough; " + ItemsLeftText());
  h.Shot("win");
}

int Win(const Options& o) {
  return EachScene(o, [&o](const std::string& name) {
    auto steps = LoadSteps(WalkthroughOf(name));
    Harness h(o, name, Harness::Start::ThroughTheGame);
    WaitForLevel(h, name);
    Player player(h, PlayerOptionsFor(o));
    PlayToWin(h, player, steps);
  });
}

}  // namespace oj::playtest
