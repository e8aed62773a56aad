/*
 * Runs one level from its first press to its end popup. A press seen in Update normally starts a
 * Tick that takes off seconds, and finished items come in through DoneItemGame. An emptied item
 * list or a spent countdown goes to LevelManager, which freezes play and calls back into OnWin or
 * OnLose here to run WinStep or LoseStep. Those steps record the result and schedule a popup
 * through popupCall_, which leaving the level cancels. Whether play runs is read from GameControl
 * and LevelManager, and reports arriving during a freeze wait in held_.
 */
#include "game/shell/level_control.h"
#include "engine/render/sprite.h"

#include <algorithm>

#include "engine/core/prefs.h"
#include "engine/input/input.h"
#include "game/shell/camera_fit.h"
#include "game/shell/data_config.h"
#include "game/shell/game_control.h"
#include "game/shell/game_manager.h"
#include "game/shell/level_manager.h"
#include "game/shell/level_scene_name.h"
#include "game/shell/qev_vessa_tracking.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui/dialog_manager.h"
#include "game/shell/ui/popup_hint.h"
#include "game/shell/ui/popup_lose.h"
#include "game/shell/ui/popup_pause.h"
#include "game/shell/ui/popup_win.h"
#include "game/shell/ui/ui_control.h"

namespace oj {

namespace {

constexpr float kTickSeconds = 1;       // one second off per tick, game time
constexpr float kRearmSeconds = 0.1f;   // CallStart's delay, real time
constexpr float kLosePopupSeconds = 1;  // from time-out to the lose popup, real time
constexpr float kReviveSeconds = 60;    // granted by a revive
constexpr float kOfferAddTimeAt = 30;   // the HUD offers extra time once more at this many seconds

// At 1, neither a press nor a revive starts the countdown.
bool JustFun() { return Prefs::GetInt("JustFun", 0) == 1; }
// A missing GameControl reads as not playing, while a missing LevelManager below reads as not
// frozen.
bool Playing() { return GameControl::Instance && GameControl::Instance->isGamePlay; }
bool Pending() { return LevelManager::Instance && LevelManager::Instance->PendingGame; }
std::string Key(const char* prefix, int i) { return prefix + std::to_string(i); }

}  // namespace

void LevelControl::Awake() { Instance = this; }

void LevelControl::Start() {
  Run(LoadHint());
  if (LevelManager::Instance) LevelManager::Instance->StartGame(this);
  CurrentZ = -1;
  // PlayTime is the difference of the two, so it starts at 0.
  _TimePlay = TimePlay;
  if (UIControl::Instance) {
    UIControl::Instance->SetTime(TimePlay);
    UIControl::Instance->SetFullLive();
    UIControl::Instance->ActiveLives(IsReduceLive);
  }
  Star = 3;
  if (SoundManager::Instance) SoundManager::Instance->OnMusic(GameConfig::Data.VolumeMusic);
  QevVessaTracking::LogEventLevelStart("None", ContinueTimes);
}

void LevelControl::Update() {
  if (!IsCountTime) {
    Input* input = engine().findSystem<Input>();
    if (input && input->MouseButtonDown()) {
      IsCountTime = true;
      // CallStart can re-arm this branch while a tick is still running. Starting another without
      // cancelling it would take off two seconds per second and lose the first call's id.
      OnStopCountDown();
      if (!JustFun()) StartTick();
    }
  }
  // Reports that came while play was frozen (under the skip popup, between time-out and
  // revive) are applied as soon as play goes on, so the level stays winnable. One that ends
  // play (the win) leaves the rest held.
  while (PlayRunning() && held_.ApplyNext()) {
  }
}

void LevelControl::OnDisable() {
  OnStopCountDown();
  OnLeave();
}

void LevelControl::OnDestroy() {
  OnStopCountDown();
  // If a newer controller has already taken Instance in its Awake, it must stay.
  if (Instance.get() == this) Instance.reset();
}

void LevelControl::CallStart() {
  AfterReal(kRearmSeconds, [this] { IsCountTime = false; });
}

void LevelControl::StartTick() {
  tick_ = engine().scheduler().After(
      this, kFixedStep, [this] { Tick(); }, Clock::Game, kTickSeconds);
}

void LevelControl::OnStopCountDown() {
  if (tick_) engine().scheduler().Cancel(tick_);
  tick_ = 0;
}

void LevelControl::Tick() {
  // Ended play cancels the tick, so it takes StartTick to bring it back. A freeze alone, below,
  // only skips seconds, and counting resumes by itself.
  if (!Playing()) {
    OnStopCountDown();
    return;
  }
  if (Pending()) return;
  TimePlay -= 1;
  if (UIControl::Instance) UIControl::Instance->SetTime(TimePlay);
  // Compared after the second is taken off, so going from 31 to 30 raises the offer. A revive from
  // 0 to 60 lets it come again.
  if (TimePlay == kOfferAddTimeAt && UIControl::Instance) UIControl::Instance->TriggerAddTime();
  if (TimePlay <= 0) {
    if (LevelManager::Instance) LevelManager::Instance->OnLose([this] { LoseStep(); });
    OnStopCountDown();
  }
}

void LevelControl::OnWin(const std::function<void()>& eventDone) {
  if (eventDone) eventDone();
}

void LevelControl::OnLose(const std::function<void()>& eventDone) {
  if (eventDone) eventDone();
}

// Goes out to LevelManager and comes back through the overload above, so play is already frozen
// when WinStep runs.
void LevelControl::OnWin() {
  OnStopCountDown();
  if (LevelManager::Instance) LevelManager::Instance->OnWin([this] { WinStep(); });
}

void LevelControl::CloseHelpPopups() {
  if (!DialogManager::Instance) return;
  if (auto* pause = DialogManager::Instance->GetDialog<Popup_Pause>(); pause && pause->gameObject().activeSelf())
    pause->AutoHide();
  if (auto* hint = DialogManager::Instance->GetDialog<Popup_Hint>(); hint && hint->gameObject().activeSelf())
    hint->AutoHide();
}

bool LevelControl::PlayRunning() { return Playing() && !Pending(); }

void LevelControl::ApplyOrHold(const Handled& owner, std::function<void()> report) {
  if (!report) return;
  if (PlayRunning()) {
    report();
  } else {
    held_.Hold(owner, std::move(report));
  }
}

void LevelControl::DoneItemGame(CountedItem* itemGame) {
  // The popups are told to hide before the report is judged, so a freeze that ends with them does
  // not hold it back.
  CloseHelpPopups();
  if (!itemGame) return;
  const bool listed =
      std::any_of(itemGames.begin(), itemGames.end(), [&](const Ref<CountedItem>& r) { return r.get() == itemGame; });
  if (!listed) return;  // counts nothing, now or later
  Ref<CountedItem> item = itemGame;
  // Replayed for an item that has counted meanwhile, the report finds it gone and changes nothing.
  ApplyOrHold(*itemGame, [this, item] {
    if (item) CountDone(item.get());
  });
}

void LevelControl::CountDone(CountedItem* itemGame) {
  auto before = itemGames.size();
  // Drops every entry of this item, even a duplicate. Only the report that removes the last entry
  // goes on, so a repeated one cannot win twice.
  std::erase_if(itemGames, [&](const Ref<CountedItem>& r) { return r.get() == itemGame; });
  if (itemGames.size() == before || !itemGames.empty()) return;
  // Set before the win goes out, so EventDone handlers already find EndedByItems true.
  endedByItems_ = true;
  OnStopCountDown();
  if (LevelManager::Instance) LevelManager::Instance->OnWin([this] { WinStep(); });
}

void LevelControl::WinStep() {
  const std::string scene = ActiveSceneName();
  const int n = LevelNumberOf(scene);
  // Scene numbers count from 1 and preference keys from 0. In scene Level3, n is 3 and i is 2:
  // preference Level2 belongs to the level being played and preference Level3 to the next one.
  const int i = n - 1;
  bool levelNew = false;
  if (!IsSpecialScene(scene)) {
    // On a first win of scene Level3, preference Level3 is still 0, so it becomes 1, and
    // ChooseLevel and NewLevel become 3. With LevelJump2 nonzero, levelNew is still set but these
    // three keep their values.
    if (Prefs::GetInt(Key("Level", n)) == 0) {
      levelNew = true;
      if (Prefs::GetInt(Key("LevelJump", i)) == 0) {
        Prefs::SetInt(Key("Level", n), 1);
        Prefs::SetInt("ChooseLevel", n);
        Prefs::SetInt("NewLevel", n);
      }
    }
    // Must come before the write of 2 below. In the example ChooseLevel - 1 is 2, the level just
    // played; with its 2 already written, levelNew would be lost on a first win.
    if (Prefs::GetInt(Key("Level", Prefs::GetInt("ChooseLevel") - 1)) == 2) levelNew = false;
    Prefs::SetInt(Key("Level", i), 2);
    // A replay that earns fewer stars keeps the better result.
    if (Prefs::GetInt(Key("StarLevel", i)) < Star) Prefs::SetInt(Key("StarLevel", i), Star);
  } else if (Prefs::GetInt(Key("StarSPC", i)) < Star) {
    Prefs::SetInt(Key("StarSPC", i), Star);
  }
  // A finished level is on disk at once, whatever happens to the process next.
  Prefs::Save();
  if (TimeDone <= 0) TimeDone = 1;
  EventDone.Invoke();
  float delay = TimeDone > 0 ? TimeDone : 1;
  popupCall_ = AfterReal(delay, [this, levelNew] {
    // The call is spent; clearing its id turns popupPending false and leaves OnLeave nothing to
    // cancel.
    popupCall_ = 0;
    OpenWinPopup(levelNew);
  });
  QevVessaTracking::LogEventCompleteLevel();
  TrackingLevelEnd(ContinueTimes > 0 ? "revive" : "None");
}

void LevelControl::OpenWinPopup(bool levelNew) {
  CloseHelpPopups();
  if (CameraFit::Instance) CameraFit::Instance->GetThumbnail();
  if (!DialogManager::Instance) return;
  if (auto* win = DialogManager::Instance->OpenDialog<Popup_Win>(nullptr, nullptr)) win->CallStart(levelNew);
}

void LevelControl::LoseStep() {
  popupCall_ = AfterReal(kLosePopupSeconds, [this] {
    popupCall_ = 0;
    OpenLosePopup();
  });
  // Posted at once, so it goes out even when the level is left before the popup opens.
  QevVessaTracking::LogEventLevelEnd(ContinueTimes > 0 ? "revive" : "None", ContinueTimes, PlayTime(), 0, false,
                                     "out_of_time");
}

void LevelControl::OpenLosePopup() {
  if (CameraFit::Instance) CameraFit::Instance->GetThumbnail();
  if (!DialogManager::Instance) return;
  if (auto* lose = DialogManager::Instance->OpenDialog<Popup_Lose>(nullptr, nullptr)) lose->CallStart();
}

// Reached both from LevelManager's DespawnLevel and from OnDisable; the second call finds the id
// at 0 and does nothing.
void LevelControl::OnLeave() {
  if (popupCall_) engine().scheduler().Cancel(popupCall_);
  popupCall_ = 0;
}

void LevelControl::OnReduceLive() {
  ReactionAngry.Raise();
  if (UIControl::Instance) UIControl::Instance->TriggerHint();
}

void LevelControl::AddTime(float time) {
  TimePlay += time;
  // Granted seconds count as played time too, so play_time stays what was really played.
  _TimePlay += time;
  if (UIControl::Instance) UIControl::Instance->SetTime(TimePlay);
}

// Undoes the freeze set by LevelManager's OnLose, after which Update applies the held reports.
// Time is added first, so play does not resume at zero. When a 60-second level has run out,
// TimePlay goes from 0 to 60 and _TimePlay from 60 to 120, so PlayTime still gives 60.
void LevelControl::OnRevive() {
  if (SoundManager::Instance) SoundManager::Instance->OnMusic(GameConfig::Data.VolumeMusic);
  if (UIControl::Instance) UIControl::Instance->SetFullLive();
  AddTime(kReviveSeconds);
  if (!JustFun()) {
    OnStopCountDown();
    StartTick();
  }
  if (LevelManager::Instance) LevelManager::Instance->PendingGame = false;
  if (GameControl::Instance) GameControl::Instance->isGamePlay = true;
  // Raised before logging, so the first revive is logged as 1.
  ContinueTimes += 1;
  QevVessaTracking::LogEventLevelStart("revive_out_of_time", ContinueTimes);
}

int LevelControl::GetTime() const { return static_cast<int>(TimePlay); }
int LevelControl::GetCountItem() const { return static_cast<int>(itemGames.size()); }
int LevelControl::PlayTime() const { return static_cast<int>(_TimePlay - TimePlay); }

void LevelControl::TrackingLevelEnd(const std::string& continueWith) {
  QevVessaTracking::LogEventLevelEnd(continueWith, ContinueTimes, PlayTime(), 0, true, "");
}

Routine LevelControl::LoadHint() {
  co_await Seconds(wait);
  const std::string scene = ActiveSceneName();
  const int n = LevelNumberOf(scene);
  const bool special = IsSpecialScene(scene);
  co_await NextFrame();  // the picture loads on a later frame
  auto picture = LoadLevelPicture(LevelPicture::Hint, n, special);
  std::shared_ptr<HintData> entry;
  if (GameManager::Instance) {
    auto& table = special ? GameManager::Instance->HintSPC : GameManager::Instance->Hint;
    // Scene Level12 gives n = 12 and so entry 11.
    if (table) entry = table->At(n - 1);
  }
  // A level without a table entry still has a hint: an empty one, with its picture if any.
  if (!entry) entry = std::make_shared<HintData>();
  entry->sprBase = picture;
  // Assigned last, so readers see the empty default until the captions and picture are both in
  // place.
  Hint = entry;
}

}  // namespace oj
