#pragma once
// The game's start-up after the kernel: restores the settings record, preloads the level to
// show first behind the splash, loads thumbnails, hint tables and the star total in the
// background, and at the end of the splash opens the level or the home screen. For the rest of
// the run it holds those lists, offers a one-second real-time delay to the ads side and writes
// the settings file whenever the app quits or loses focus.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/scenes.h"
#include "engine/render/sprite.h"
#include "game/shell/data_config.h"
#include "game/shell/hint_model.h"
#include "game/shell/level_thumbs.h"
#include "kernel/base_service.h"

namespace oj {

class GameManager : public KernelLoadedView {
 public:
  DESCRIBE(GameManager, KernelLoadedView, Optional(IsCheat), Calls(CountStar, SaveData))

  static inline Ref<GameManager> Instance;

  // The next level start counts as a new attempt in analytics.
  bool NewLevel = false;
  std::shared_ptr<HintModel> Hint;     // hint table of the normal levels
  std::shared_ptr<HintModel> HintSPC;  // hint table of the special levels
  // One entry per level, index = level index; a picture is read when a card or popup shows it.
  LevelThumbs sprThumbs;
  LevelThumbs sprThumbSPCs;      // square special thumbnails, one per special level
  LevelThumbs sprThumbLongSPCs;  // wide special thumbnails (home cards)
  Signal<> eventCountDownTime;   // raised once a second after start-up
  bool IsCheat = false;          // developer switch: every level open, rewards granted at once

  void OnKernelLoaded() override;
  // The start routine; runs once per run.
  void CallStart();
  void LoadingDataConfig();
  void CountStar();
  // Runs done 1 s of real time later.
  void DelayAction(std::function<void()> done);
  void SaveData();
  void CountDownTime();

  // The scene to prepare first for a stored "ChooseLevel".
  static std::string SceneForChoice(int chooseLevel, int countLevels, int countSpecial);
  // The first start routine has reached the end of the splash.
  bool splashDone() const { return splashDone_; }
  bool started() const { return started_; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  // Saves the settings record at the end of any frame that changed it (a switch, the coins), so
  // that a killed app loses no setting.
  void LateUpdate() override;

 private:
  Routine StartRoutine();
  Routine LoadThumb();
  Routine LoadThumbSPC();
  // Reads the thumbnails that cards have asked for, one a frame, for the whole run.
  Routine FeedThumbs();
  Routine IECountStar();
  Routine AfterSplash(bool firstStart);
  void OnSplashDone(bool firstStart);

  std::unique_ptr<SceneLoad> async_;
  std::string startScene_;  // the level scene the start opens
  bool started_ = false;
  bool splashDone_ = false;
  bool dataLoaded_ = false;  // GameConfig::Data holds the saved record
  DataConfig lastSaved_;     // the record as last written (or tried); a change is saved again
};

}  // namespace oj
