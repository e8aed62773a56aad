#include "game/shell/level_manager.h"

#include "engine/content/scenes.h"
#include "game/shell/game_control.h"
#include "game/shell/level_control.h"

namespace oj {

int LevelManager::CountLevelScenes() { return static_cast<int>(Scenes::LevelScenes().size()); }
int LevelManager::CountSpecialScenes() { return static_cast<int>(Scenes::SpecialScenes().size()); }

void LevelManager::InitAwake() {
  // The counts always cover exactly the level scenes that exist, so no index names a missing
  // scene and a new level folder needs no number edited.
  if (CountMaxLevel <= 0) CountMaxLevel = CountLevelScenes();
  if (CountMaxLevelSPC <= 0) CountMaxLevelSPC = CountSpecialScenes();
}

void LevelManager::StartGame(LevelControl* level) {
  currentLevel = level;
  if (GameControl::Instance) GameControl::Instance->isGamePlay = true;
  PendingGame = false;
}

void LevelManager::OnWin(std::function<void()> eventDone) {
  PendingGame = true;
  if (GameControl::Instance) GameControl::Instance->isGamePlay = false;
  if (currentLevel) currentLevel->OnWin(std::move(eventDone));
}

void LevelManager::OnLose(std::function<void()> eventDone) {
  PendingGame = true;
  if (GameControl::Instance) GameControl::Instance->isGamePlay = false;
  if (currentLevel) currentLevel->OnLose(std::move(eventDone));
}

void LevelManager::DespawnLevel() {
  if (GameControl::Instance) GameControl::Instance->isGamePlay = false;
  if (currentLevel) currentLevel->OnLeave();
}

}  // namespace oj
