#include "game/shell/popup_load_scene.h"
#include "engine/render/sprite.h"

#include "engine/content/scenes.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/render/cover_overlay.h"
#include "engine/tween/tween.h"
#include "game/shell/game_control.h"
#include "game/shell/level_control.h"
#include "game/shell/level_manager.h"
#include "game/shell/module.h"
#include "game/shell/ui/ui_control.h"
#include "game/shell/ui/ui_main_menu.h"

namespace oj {

namespace {
constexpr float kOpenPause = 1;      // real seconds between activation and the opening wipe
constexpr int kSpecialBase = 10000;  // "ChooseLevel" of special level k
constexpr float kHeldProgress = 0.9f;
constexpr int kControllerFrames = 10;  // frames a shown level has to start its controller
}  // namespace

void Popup_LoadScene::Awake() {
  Instance = this;
  gameObject().SetActive(false);
}

bool Popup_LoadScene::Busy() const { return running_; }

float Popup_LoadScene::Brush() const { return mat ? mat->GetFloat("_brushSize") : brush_; }

void Popup_LoadScene::SetBrush(float v) {
  brush_ = v;
  if (mat) mat->SetFloat("_brushSize", v);
  engine().MarkVisualChange();
}

std::string Popup_LoadScene::SceneFor(int level, bool special, int* chooseLevel) {
  int count = 0;
  if (LevelManager::Instance)
    count = special ? LevelManager::Instance->CountMaxLevelSPC : LevelManager::Instance->CountMaxLevel;
  int k = count > 0 ? ((level % count) + count) % count : 0;
  if (chooseLevel) *chooseLevel = special ? kSpecialBase + k : k;
  return (special ? "SPCLV" : "Level") + std::to_string(k + 1);
}

void Popup_LoadScene::Begin() {
  running_ = true;
  gameObject().SetActive(true);
  if (mat) {
    if (!listTextures.empty())
      mat->SetTexture("_MainTex",
                      listTextures[static_cast<size_t>(Module::EasyRandom(0, static_cast<int>(listTextures.size())))]);
    if (!cols.empty())
      mat->SetColor("_ColorBg", cols[static_cast<size_t>(Module::EasyRandom(0, static_cast<int>(cols.size())))]);
  }
  // The wipe draws over the whole screen, HUD and popups included, until the new level shows.
  if (mat) engine().system<CoverOverlay>().Show(mat);
  // The level on screen is being left: a win or lose popup it still owes must not open.
  if (LevelManager::Instance && LevelManager::Instance->currentLevel) LevelManager::Instance->currentLevel->OnLeave();
}

void Popup_LoadScene::CallStart(int Level) {
  if (running_) return;  // one load at a time, whoever asks
  int choose = 0;
  std::string scene = SceneFor(Level, false, &choose);
  Begin();
  chosenBefore_ = Prefs::HasKey("ChooseLevel") ? std::optional<int>(Prefs::GetInt("ChooseLevel")) : std::nullopt;
  Prefs::SetInt("ChooseLevel", choose);
  Run(Load(scene));
}

void Popup_LoadScene::CallStartSPC(int Level) {
  if (running_) return;
  int choose = 0;
  std::string scene = SceneFor(Level, true, &choose);
  Begin();
  chosenBefore_ = Prefs::HasKey("ChooseLevel") ? std::optional<int>(Prefs::GetInt("ChooseLevel")) : std::nullopt;
  Prefs::SetInt("ChooseLevel", choose);
  Run(Load(scene));
}

void Popup_LoadScene::LoadLevelTest(int Level) {
  if (running_) return;
  Begin();
  Run(LoadTest("Level" + std::to_string(Level)));
}

Routine Popup_LoadScene::Load(std::string scene) {
  SetBrush(kBrushOpen);
  auto close = Tween(Accessor<float>{[this] { return Brush(); }, [this](float v) { SetBrush(v); }}).To(0, kWipeSeconds);
  // What only the old level used goes while the screen is covered.
  Resources::UnloadUnused();
  co_await NextFrame();
  SceneLoad load = engine().system<Scenes>().LoadAsync(scene, false);
  co_await Until([&load] { return load.progress() >= kHeldProgress || load.Done(); });
  co_await Until([&close] { return close.Done(); });
  load.AllowActivation();
  co_await Until([&load] { return load.Done(); });
  // The old level was still up a moment ago and held its own assets; now that it has gone, they
  // go too, so that only one level's art stays in memory.
  Resources::UnloadUnused();
  bool opened = !load.failed();
  if (opened) {
    if (UIControl::Instance) UIControl::Instance->CallStart();
    if (UIMainMenu::Instance) UIMainMenu::Instance->OnHide();
    co_await AwaitController(scene, &opened);
  }
  // Behind the closed wipe, a level that could not be opened gives way to the home screen.
  if (!opened) NotOpened();
  co_await RealSeconds(kOpenPause);
  co_await Tween(Accessor<float>{[this] { return Brush(); }, [this](float v) { SetBrush(v); }})
      .To(kBrushOpen, kWipeSeconds);
  if (opened) {
    Opened();
  } else {
    running_ = false;
    gameObject().SetActive(false);
  }
}

Routine Popup_LoadScene::AwaitController(std::string scene, bool* opened) {
  auto up = [] { return LevelManager::Instance && LevelManager::Instance->currentLevel; };
  for (int f = 0; f < kControllerFrames && !up(); ++f) co_await NextFrame();
  *opened = up();
  if (!*opened) LogError(Scenes::FileOf(scene).string() + ": the level's controller never started");
}

void Popup_LoadScene::NotOpened() {
  if (chosenBefore_) {
    Prefs::SetInt("ChooseLevel", *chosenBefore_);
  } else {
    Prefs::DeleteKey("ChooseLevel");
  }
  if (GameControl::Instance) GameControl::Instance->LevelNotOpened();
}

Routine Popup_LoadScene::LoadTest(std::string scene) {
  SceneLoad load = engine().system<Scenes>().LoadAsync(scene, false);
  SetBrush(kBrushOpen);
  co_await Tween(Accessor<float>{[this] { return Brush(); }, [this](float v) { SetBrush(v); }}).To(0, kWipeSeconds);
  load.AllowActivation();
  co_await Until([&load] { return load.Done(); });
  co_await Tween(Accessor<float>{[this] { return Brush(); }, [this](float v) { SetBrush(v); }})
      .To(kBrushOpen, kWipeSeconds);
  Opened();
}

void Popup_LoadScene::OnDisable() {
  if (auto* cover = engine().findSystem<CoverOverlay>()) cover->Hide();
}

void Popup_LoadScene::Opened() {
  if (LevelManager::Instance && LevelManager::Instance->currentLevel) LevelManager::Instance->currentLevel->CallStart();
  running_ = false;
  gameObject().SetActive(false);
}

}  // namespace oj
