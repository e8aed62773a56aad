/*
 * Takes the player out of a level, to the home screen or on to another level, by calling the
 * shell's singletons, each tested for null first. The failed-open path reuses the home path, then
 * puts to sleep a level scene that has no controller. Progress lives in the numbered Level
 * preferences, where 0 is never opened and 1 is opened but unfinished.
 */
#include "game/shell/game_control.h"
#include "engine/render/sprite.h"

#include "engine/core/prefs.h"
#include "game/shell/game_manager.h"
#include "game/shell/level_control.h"
#include "game/shell/level_manager.h"
#include "game/shell/level_scene_name.h"
#include "game/shell/module.h"
#include "game/shell/popup_load_scene.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui/level_open_notice.h"
#include "game/shell/ui/ui_control.h"
#include "game/shell/ui/ui_main_menu.h"
#include "kernel/kernel.h"

namespace oj {

void GameControl::Start() {
  // Relaxed mode keeps the connectivity panel away.
  if (Prefs::GetInt("JustFun", 0) == 1 && Kernel::kernel) Kernel::kernel->autoCheckInternet = false;
}

void GameControl::GoToHome() {
  if (GameManager::Instance) GameManager::Instance->NewLevel = true;
  if (SoundManager::Instance) SoundManager::Instance->StopSound();
  if (UIControl::Instance) UIControl::Instance->OnHide();
  if (UIMainMenu::Instance) UIMainMenu::Instance->CallStart();
  if (LevelManager::Instance && LevelManager::Instance->currentLevel) {
    LevelControl& level = *LevelManager::Instance->currentLevel;
    // Runs while the level's objects are still active; the root is switched off only afterwards.
    level.OnLeave();
    // The level stays loaded behind the home screen, asleep: no countdown, no touches.
    Transform* root = &level.transform();
    while (root->parent()) root = root->parent();
    root->gameObject().SetActive(false);
  }
}

void GameControl::LevelNotOpened() {
  isGamePlay = false;
  if (LevelManager::Instance) LevelManager::Instance->PendingGame = true;
  GoToHome();
  // A scene that came up without its controller has nothing that GoToHome would put to sleep.
  const bool withLevel = LevelManager::Instance && LevelManager::Instance->currentLevel;
  Scene& active = engine().activeScene();
  // The roots are copied first, so the loop does not depend on the scene's own list while objects
  // are switched off.
  if (!withLevel && !active.persistent() && LevelNumberOf(active.name()) > 0)
    for (Transform* root : std::vector<Transform*>(active.roots())) root->gameObject().SetActive(false);
  if (LevelOpenNotice::Instance) LevelOpenNotice::Instance->Tell();
}

void GameControl::NextLevel() {
  if (GameManager::Instance) GameManager::Instance->NewLevel = true;
  int a = LevelNumberOf(ActiveSceneName());
  if (SoundManager::Instance) SoundManager::Instance->StopSound();
  if (!LevelManager::Instance) return;
  LevelManager::Instance->DespawnLevel();
  int count = LevelManager::Instance->CountMaxLevel;
  auto load = [](int i) {
    if (Popup_LoadScene::Instance) Popup_LoadScene::Instance->CallStart(i);
  };
  // With a = 3 and count = 5 this tests Level3 and Level4; from a = 5 on, both loops are skipped
  // and the pick is random.
  for (int i = a; i < count; ++i)
    if (Prefs::GetInt("Level" + std::to_string(i)) == 0) {
      // Marked before loading, so this loop passes over it next time while the second can still
      // find it.
      Prefs::SetInt("Level" + std::to_string(i), 1);
      load(i);
      return;
    }
  for (int i = a; i < count; ++i)
    if (Prefs::GetInt("Level" + std::to_string(i)) == 1) {
      load(i);
      return;
    }
  load(Module::EasyRandom(0, count));
}

}  // namespace oj
