#pragma once
// The game's own buttons, pressed the way a player presses them: the HUD, the popups and the
// placeholder ad card. Every press is a tap on what is drawn; the harness reads the game's state
// only to know when a screen has come or gone.
#include <functional>
#include <string>
#include <vector>

#include "tools/playtest/harness.h"
#include "tools/playtest/player.h"

namespace oj::playtest {

// Paths of the persistent screens (below the first scene's "screens").
namespace ui {
constexpr const char* kHudPause = "screens/hud/pause";
constexpr const char* kHudSkip = "screens/hud/skip";
constexpr const char* kHudHint = "screens/hud/hint";
constexpr const char* kHudAddTime = "screens/hud/addtime";
constexpr const char* kPopups = "screens/popups/open/";  // + popup name + "/panel/" + button
}  // namespace ui

class GameButtons {
 public:
  GameButtons(Harness& h, Player& player) : h_(h), player_(player) {}

  // Taps `path` (waiting for it to be drawn and, on a popup, for the popup to settle) until
  // `done` holds; a popup that is still opening ignores a press, so the player taps again.
  // Throws StepFailed naming `where` and `what` when it never does.
  void TapUntil(const std::string& path, const std::function<bool()>& done, const std::string& where,
                const std::string& what);
  // Runs frames until `done` holds, at most `seconds` of game frames.
  void WaitUntil(const std::function<bool()>& done, float seconds, const std::string& where, const std::string& what);
  // A button of an open popup: ("pause", "resume") -> "screens/popups/open/pause/panel/resume".
  static std::string PopupButton(const std::string& popup, const std::string& button);

  // The placeholder ad card is up (the game is suspended under it).
  bool AdShown() const;
  // Watches a rewarded card to its reward and closes it; with `early`, closes it at once.
  void WatchAd(const std::string& where, bool early = false);

  // The home screen shows, with no level load running.
  bool HomeShown() const;
  // The path of the home list's card that shows `number` (a special card when `special`),
  // scrolling the list by finger until the card is in view; throws StepFailed when none does.
  std::string HomeCard(int number, bool special, const std::string& where);

  // No popup open, play neither frozen nor suspended, the level in play.
  bool Playing() const;
  // A popup of this name is shown (its object active).
  bool PopupShown(const std::string& popup) const;

 private:
  // A card of the home list at least partly inside the list's view.
  struct Card {
    std::string path;
    int number = 0;
    bool special = false;
    Box box;
    bool whole = false;  // wholly inside the view
  };
  std::vector<Card> CardsInView();
  // A finger moved from `a` to `b` at the player's speed, held still before it lifts.
  void DragBetween(Vec2 a, Vec2 b);

  Harness& h_;
  Player& player_;
};

}  // namespace oj::playtest
