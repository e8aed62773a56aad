#pragma once
// Level bookkeeping: the controller of the level on screen, the level counts and the freeze
// that stops the countdown, the counting of finished items and touch input.
#include <functional>
#include <vector>

#include "game/shell/singleton.h"

namespace oj {

class LevelControl;

class LevelManager : public Singleton<LevelManager> {
 public:
  DESCRIBE(LevelManager, Behaviour, Optional(CountMaxLevel, CountMaxLevelSPC, numberStarLevelSPCs), Calls(DespawnLevel))

  Ref<LevelControl> currentLevel;  // controller of the level scene shown now
  // Level counts; a count the scene leaves at 0 is taken from the level scenes that exist.
  int CountMaxLevel = 0;
  int CountMaxLevelSPC = 0;
  std::vector<int> numberStarLevelSPCs;  // star total that opens each special level
  bool PendingGame = false;              // play is frozen

  // The level scene's controller has started: it is the level in play.
  void StartGame(LevelControl* level);
  // Freeze play and hand the step to the current controller.
  void OnWin(std::function<void()> eventDone);
  void OnLose(std::function<void()> eventDone);
  // Another level is about to be loaded.
  void DespawnLevel();

  // The counts of the level scenes that exist ("Level1".."LevelN", "SPCLV1".."SPCLVM").
  static int CountLevelScenes();
  static int CountSpecialScenes();

 protected:
  void InitAwake() override;
};

}  // namespace oj
