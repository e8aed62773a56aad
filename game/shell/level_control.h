#pragma once
// The controller every level scene holds: the counted items that must all report done, the
// countdown that starts at the first touch, the stars this play earns, the win and lose steps
// (progress preferences, analytics, the end popups), revive and extra time.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/scheduler.h"
#include "engine/render/camera.h"
#include "game/shell/counted_item.h"
#include "game/shell/hint_model.h"
#include "game/shell/resume_queue.h"

namespace oj {

class LevelControl : public Behaviour {
 public:
  DESCRIBE(LevelControl, Behaviour, Optional(TimePlay, itemGames, IsReduceLive, cam, EventDone, TimeDone),
           Calls(CallStart, OnReduceLive, OnRevive, OnStopCountDown))

  // The controller of the latest level scene.
  static inline Ref<LevelControl> Instance;
  // Raised on a wrong move before the HUD pulses its hint button; the scene's reaction face
  // turns angry on it (a scene without one simply has no subscriber).
  static inline Signal<> ReactionAngry;

  // ---- Scene values ----
  float TimePlay = 60;                      // countdown seconds left
  std::vector<Ref<CountedItem>> itemGames;  // must all report done to win
  bool IsReduceLive = false;                // wrong moves give feedback
  Ref<Camera> cam;                          // the level camera, for pointer positions
  Event<> EventDone;                        // fired once when the level is won
  float TimeDone = 1;                       // real seconds from the win to the win popup; 0 counts as 1

  // ---- Play state ----
  int Star = 3;                                                   // stars this play earns
  std::shared_ptr<HintData> Hint = std::make_shared<HintData>();  // this level's hint; empty until loaded
  float _TimePlay = 0;       // seconds granted in all (scene value, extra time, revives)
  float CurrentZ = -1;       // depth for the next picked-up item
  int ContinueTimes = 0;     // revives taken in this play
  float wait = 0.5f;         // game seconds before the hint picture loads
  bool IsCountTime = false;  // a press has started the countdown tick

  // 0.1 s later (real time) the next press (re)starts the countdown.
  void CallStart();
  // An item reports itself done. An open pause or hint popup closes first; under any other
  // freeze the report is held until play goes on.
  void DoneItemGame(CountedItem* itemGame);
  // Play runs: a level is being played and nothing freezes it.
  static bool PlayRunning();
  // Every report that moves the level on (a finished item, a finished phase) comes through
  // here: it is applied now while play runs, else held and applied once play goes on. A held
  // report whose owner has gone meanwhile is dropped.
  void ApplyOrHold(const Handled& owner, std::function<void()> report);
  // Wrong-move feedback: the reaction face turns angry and the HUD pulses its hint button.
  void OnReduceLive();
  // Run eventDone at once (LevelManager calls them after freezing play).
  void OnWin(const std::function<void()>& eventDone);
  void OnLose(const std::function<void()>& eventDone);
  // Wins the level at once (the skip popup, after its rewarded video).
  void OnWin();
  void AddTime(float time);
  void OnRevive();
  int GetTime() const;
  int GetCountItem() const;
  void OnStopCountDown();
  // Posts a successful level end.
  void TrackingLevelEnd(const std::string& continueWith);
  // The level is being left (home, another level): a pending win or lose popup is dropped.
  void OnLeave();

  // Whole seconds played: granted seconds minus what is left.
  int PlayTime() const;
  // Reports held while play was frozen, applied when it goes on.
  int HeldReports() const { return held_.size(); }
  // The level's own end has run: its last counted item reported done. A win given from outside
  // (the skip popup) does not set it, and neither does a list that was empty from the start.
  bool EndedByItems() const { return endedByItems_; }
  bool popupPending() const { return popupCall_ != 0; }

  int StartOrder() const override { return -100; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Routine LoadHint();
  void Tick();
  void StartTick();
  void WinStep();
  void LoseStep();
  void OpenWinPopup(bool levelNew);
  void OpenLosePopup();
  void CloseHelpPopups();
  void CountDone(CountedItem* itemGame);

  CallId tick_ = 0;
  CallId popupCall_ = 0;
  ResumeQueue held_;
  bool endedByItems_ = false;
};

}  // namespace oj
