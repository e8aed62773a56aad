/*
 * Each exit reads the active scene's name once into a PlayedScene and works from that snapshot,
 * lowering the isGamePlay flag before it asks for another scene.
 */
#include "game/shell/ui/level_exits.h"

#include "engine/core/prefs.h"
#include "game/shell/game_control.h"
#include "game/shell/game_manager.h"
#include "game/shell/level_control.h"
#include "game/shell/level_manager.h"
#include "game/shell/level_scene_name.h"
#include "game/shell/popup_load_scene.h"

namespace oj {

PlayedScene PlayedScene::Active() {
  PlayedScene s;
  s.name = ActiveSceneName();
  s.number = LevelNumberOf(s.name);
  s.special = IsSpecialScene(s.name);
  return s;
}

LevelControl* PlayedLevel() {
  // The manager's current level wins and LevelControl::Instance is the fallback. Either can be
  // missing, so the result may be null and callers have to test it.
  if (LevelManager::Instance && LevelManager::Instance->currentLevel) return LevelManager::Instance->currentLevel.get();
  return LevelControl::Instance.get();
}

void GoHomeFromLevel() {
  PlayedScene s = PlayedScene::Active();
  // The key uses the 0-based index: in the scene numbered 5 this clears "LevelJump4".
  if (!s.special) Prefs::SetInt("LevelJump" + std::to_string(s.index()), 0);
  if (!GameControl::Instance) return;
  GameControl::Instance->isGamePlay = false;
  GameControl::Instance->GoToHome();
}

void RestartLevel() {
  PlayedScene s = PlayedScene::Active();
  if (GameControl::Instance) GameControl::Instance->isGamePlay = false;
  if (GameManager::Instance) GameManager::Instance->NewLevel = false;
  if (!Popup_LoadScene::Instance) return;
  if (s.special)
    Popup_LoadScene::Instance->CallStartSPC(s.index());
  else
    Popup_LoadScene::Instance->CallStart(s.index());
}

}  // namespace oj
