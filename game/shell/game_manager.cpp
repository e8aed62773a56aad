#include "game/shell/game_manager.h"
#include "engine/render/sprite.h"

#include <limits>

#include "engine/core/app_events.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "game/shell/band/band_manager.h"
#include "game/shell/data_config.h"
#include "game/shell/game_control.h"
#include "game/shell/level_control.h"
#include "game/shell/level_manager.h"
#include "game/shell/module.h"
#include "game/shell/popup_splash.h"
#include "game/shell/ui/ui_control.h"
#include "game/shell/ui/ui_main_menu.h"
#include "game/shell/vessa_pollavi_ads_manager.h"

namespace oj {

namespace {

constexpr float kFirstSplashSeconds = 3;  // the very first start: a plain bar
constexpr float kSplashSeconds = 6;       // later starts: at least this, waiting for an app-open ad
constexpr float kSplashEndDelay = 0.5f;   // real seconds from the splash's end to the level
constexpr float kDelayActionSeconds = 1;  // real seconds
constexpr int kSpecialBase = 10000;       // "ChooseLevel" of special level k is 10000 + k
constexpr int kStarBatch = 10;            // the star count reads this many keys a frame
constexpr int kControllerFrames = 10;     // frames a shown level has to start its controller

// Progress values that are not whole numbers (a hand-edited file) read as their defaults; say so.
void WarnUnreadablePrefs(int levels, int specials) {
  std::vector<std::string> keys{"ChooseLevel", "NewLevel", "TheFirstOpenApp", "TheFirstLose", "Localize", "JustFun"};
  for (int i = 0; i <= levels; ++i)
    for (const char* prefix : {"Level", "StarLevel", "LevelJump"}) keys.push_back(prefix + std::to_string(i));
  for (int i = 0; i < specials; ++i) keys.push_back("StarSPC" + std::to_string(i));
  constexpr std::int64_t kAbsent = std::numeric_limits<std::int64_t>::min();
  for (auto& key : keys)
    if (Prefs::HasKey(key) && Prefs::GetLong(key, kAbsent) == kAbsent)
      LogWarning("preference '" + key + "' is not a whole number; using the default");
}

int LevelCount() { return LevelManager::Instance ? LevelManager::Instance->CountMaxLevel : 0; }
int SpecialCount() { return LevelManager::Instance ? LevelManager::Instance->CountMaxLevelSPC : 0; }

}  // namespace

void GameManager::Awake() {
  Instance = this;
  engine().DontDestroyOnLoad(&gameObject());
  // The settings file is written whenever the app loses focus (and when it quits, below).
  AppEvents::focus.Connect(this, [this](bool hasFocus) {
    if (!hasFocus) SaveData();
  });
}

void GameManager::OnDestroy() {
  // The manager lives for the whole run: its end is the app's quit.
  SaveData();
  if (Instance.get() == this) Instance.reset();
}

void GameManager::OnKernelLoaded() {
  KernelLoadedView::OnKernelLoaded();
  CallStart();
}

void GameManager::CallStart() {
  if (started_) return;
  started_ = true;
  Run(StartRoutine());
}

std::string GameManager::SceneForChoice(int n, int countLevels, int countSpecial) {
  // Only a normal index or 10000 + a special index names a level; anything else, or a count of
  // nothing, opens the first level rather than a scene that does not exist.
  if (n >= 0 && n < 5000 && countLevels > 0) return "Level" + std::to_string(n % countLevels + 1);
  if (n >= kSpecialBase && countSpecial > 0) return "SPCLV" + std::to_string((n - kSpecialBase) % countSpecial + 1);
  return "Level1";
}

Routine GameManager::StartRoutine() {
  LoadingDataConfig();
  WarnUnreadablePrefs(LevelCount(), SpecialCount());
  VessaPollaviAdsManager::TimeGapInter = Module::NowText();

  startScene_ = SceneForChoice(Prefs::GetInt("ChooseLevel", 0), LevelCount(), SpecialCount());
  async_ = std::make_unique<SceneLoad>(engine().system<Scenes>().LoadAsync(startScene_, false));

  if (Prefs::GetInt("Level0", 0) == 0) Prefs::SetInt("Level0", 1);

  const bool firstStart = Prefs::GetInt("TheFirstOpenApp", 0) == 0;
  auto done = [this, firstStart] { OnSplashDone(firstStart); };
  if (firstStart) {
    Prefs::SetInt("TheFirstOpenApp", 1);
    if (Popup_Splash::Instance)
      Popup_Splash::Instance->CallStart2(kFirstSplashSeconds, done);
    else
      done();
    Run(LoadThumb());
  } else {
    if (Popup_Splash::Instance)
      Popup_Splash::Instance->CallStart(kSplashSeconds, done);
    else
      done();
    Run(LoadThumb());
    Run(IECountStar());
  }
  Run(LoadThumbSPC());
  Run(FeedThumbs());
  engine().scheduler().After(
      this, kFixedStep, [this] { CountDownTime(); }, Clock::Game, 1);
  NewLevel = true;
  co_return;
}

void GameManager::OnSplashDone(bool firstStart) {
  if (UIMainMenu::Instance) UIMainMenu::Instance->OnHide();
  if (UIControl::Instance) UIControl::Instance->CallStart();
  if (async_) async_->AllowActivation();
  Run(AfterSplash(firstStart));
}

Routine GameManager::AfterSplash(bool firstStart) {
  co_await RealSeconds(kSplashEndDelay);
  // On a slow load the level may not have started yet: wait until its controller has
  // registered, so there is a level to start or to hide. A level that cannot be opened never
  // registers: the game goes home instead of waiting for it.
  co_await Until([this] { return !async_ || async_->Done(); });
  auto up = [] { return LevelManager::Instance && LevelManager::Instance->currentLevel; };
  for (int f = 0; f < kControllerFrames && !up(); ++f) co_await NextFrame();
  splashDone_ = true;
  if (!up()) {
    LogError(Scenes::FileOf(startScene_).string() + ": the level's controller never started");
    if (GameControl::Instance) GameControl::Instance->LevelNotOpened();
    co_return;
  }
  LevelControl& level = *LevelManager::Instance->currentLevel;
  if (firstStart || !Module::CheckNewDay(GameConfig::Data.StartGame)) {
    level.CallStart();
    co_return;
  }
  if (GameControl::Instance) GameControl::Instance->isGamePlay = false;
  LevelManager::Instance->PendingGame = true;
  if (GameControl::Instance) GameControl::Instance->GoToHome();
}

void GameManager::LoadingDataConfig() {
  const bool repaired = LoadDataConfig();
  dataLoaded_ = true;
  lastSaved_ = GameConfig::Data;
  if (repaired) SaveData();  // the sound record replaces the damage at once
  if (BandManager::Instance) BandManager::Instance->OnEventMusic();
}

void GameManager::CountStar() { Run(IECountStar()); }

Routine GameManager::IECountStar() {
  int total = 0;
  for (int i = 0; i < LevelCount(); ++i) {
    total += Prefs::GetInt("StarLevel" + std::to_string(i), 0);
    if (i % kStarBatch == 0) co_await NextFrame();
  }
  for (int i = 0; i < SpecialCount(); ++i) {
    total += Prefs::GetInt("StarSPC" + std::to_string(i), 0);
    if (i % kStarBatch == 0) co_await NextFrame();
  }
  if (UIMainMenu::Instance) UIMainMenu::Instance->UpdateStar(total);
}

Routine GameManager::LoadThumb() {
  co_await NextFrame();
  Hint = HintModel::Load("HintModel");
  co_await NextFrame();
  HintSPC = HintModel::Load("HintSPCModel");
  // A slot per level; each picture is read when a card first shows it (FeedThumbs), so that
  // neither the start nor what the game keeps grows with the number of levels.
  sprThumbs.Reset(LevelCount(), LevelPicture::Thumbnail, false);
  co_await NextFrame();
  if (UIMainMenu::Instance) UIMainMenu::Instance->UpdateScroll();
}

Routine GameManager::LoadThumbSPC() {
  // One entry per special level, empty when its picture is missing, so no picture moves to
  // another level's card.
  const int count = SpecialCount();
  sprThumbLongSPCs.Reset(count, LevelPicture::ThumbnailLong, true);
  sprThumbSPCs.Reset(count, LevelPicture::Thumbnail, true);
  co_await NextFrame();
  if (UIMainMenu::Instance) UIMainMenu::Instance->UpdateScroll();
}

Routine GameManager::FeedThumbs() {
  while (true) {
    co_await NextFrame();
    // One picture a frame: a screen of new cards fills in over a few frames instead of
    // stalling one.
    if (sprThumbs.LoadNext() || sprThumbLongSPCs.LoadNext())
      if (UIMainMenu::Instance) UIMainMenu::Instance->UpdateScroll();
  }
}

void GameManager::DelayAction(std::function<void()> done) {
  if (!done) return;
  AfterReal(kDelayActionSeconds, std::move(done));
}

void GameManager::SaveData() {
  if (BandManager::Instance) BandManager::Instance->SaveBand();
  // Before the record has been read there is nothing of ours to write: saving the defaults
  // then would overwrite the player's settings. Without a data folder (a run on an in-memory
  // store) there is nowhere to keep the file.
  if (!dataLoaded_ || Prefs::DataFolder().empty()) return;
  lastSaved_ = GameConfig::Data;
  CustomFile::Save(GameConfig::Data, "Config", "DataConfig");
}

void GameManager::LateUpdate() {
  if (dataLoaded_ && GameConfig::Data != lastSaved_) SaveData();
}

void GameManager::CountDownTime() {
  if (eventCountDownTime.HasSubscribers()) eventCountDownTime.Raise();
}

}  // namespace oj
