// `interrupt`: the walkthrough still wins when, just after each gesture, play is paused and
// resumed, a skip is opened and cancelled, or time runs out and the player revives, each through
// the game's own buttons. The interruptions take turns, starting with a time-out, so a second
// time-out (after the first, free revive) pays its revive with a watched video.
#include "tools/playtest/interrupt.h"

#include "engine/core/log.h"
#include "game/shell/level_control.h"
#include "tools/playtest/game_buttons.h"
#include "tools/playtest/level_run.h"

namespace oj::playtest {

namespace {

constexpr float kLongestCountdown = 600;  // seconds of game time to wait for the time-out

class Interrupter {
 public:
  Interrupter(Harness& h, Player& player) : buttons_(h, player) {}

  void After(const Step& gesture) {
    switch (turn_++ % 3) {
      case 0:
        TimeOutAndRevive(gesture.where);
        break;
      case 1:
        PauseAndResume(gesture.where);
        break;
      default:
        OpenAndCancelSkip(gesture.where);
        break;
    }
  }

 private:
  void PauseAndResume(const std::string& where) {
    buttons_.TapUntil(
        ui::kHudPause, [this] { return buttons_.PopupShown("pause"); }, where, "pausing");
    buttons_.TapUntil(
        GameButtons::PopupButton("pause", "resume"), [this] { return buttons_.Playing(); }, where, "resuming");
  }

  void OpenAndCancelSkip(const std::string& where) {
    buttons_.TapUntil(
        ui::kHudSkip, [this] { return buttons_.PopupShown("skip"); }, where, "opening the skip");
    buttons_.TapUntil(
        GameButtons::PopupButton("skip", "close"), [this] { return buttons_.Playing(); }, where, "cancelling the skip");
  }

  void TimeOutAndRevive(const std::string& where) {
    // The countdown runs from the first press; nothing is touched until it has run out.
    buttons_.WaitUntil([this] { return buttons_.PopupShown("lose"); }, kLongestCountdown, where, "time never ran out");
    const bool paid = revives_++ > 0;  // the first revive ever is free
    buttons_.TapUntil(
        GameButtons::PopupButton("lose", "revive"), [this] { return buttons_.AdShown() || buttons_.Playing(); }, where,
        "reviving");
    if (paid) {
      if (!buttons_.AdShown()) throw StepFailed(where + ": a second revive showed no video");
      buttons_.WatchAd(where);
    }
    buttons_.WaitUntil([this] { return buttons_.Playing(); }, 5, where, "play did not go on after the revive");
    LevelControl* lc = LevelControl::Instance.get();
    if (!lc || lc->GetTime() <= 0) throw StepFailed(where + ": the revive gave no time");
  }

  GameButtons buttons_;
  int turn_ = 0;
  int revives_ = 0;
};

}  // namespace

int Interrupt(const Options& o) {
  return EachScene(o, [&o](const std::string& name) {
    auto steps = LoadSteps(WalkthroughOf(name));
    Harness h(o, name, Harness::Start::ThroughTheGame);
    WaitForLevel(h, name);
    Player player(h, PlayerOptionsFor(o));
    Interrupter interrupter(h, player);
    PlayToWin(h, player, steps, [&](const Step& gesture) { interrupter.After(gesture); });
  });
}

}  // namespace oj::playtest
