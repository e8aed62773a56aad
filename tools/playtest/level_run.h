#pragma once
// Playing a level through the real game: a fresh install starts in the first scene, the
// kernel and the game's managers come up, the splash ends and the level opens; then the
// walkthrough's gestures play it, and the level controller says whether it was won.
#include <functional>
#include <string>
#include <vector>

#include "tools/playtest/commands.h"
#include "tools/playtest/harness.h"

namespace oj::playtest {

// How long a level may take to end after its walkthrough's last gesture, in game seconds. The
// longest wait over all 52 walkthroughs, exact and at the five seeds and sizes the checks use,
// is 7.0 s (level 27's cart runs its popping animation after the last tap; then 4.5 s, level
// 11); 10 s leaves room for a slower ending without letting a level that will never end run on.
inline constexpr float kEndSeconds = 10;

// The number of a level scene that the game's own choice cannot reach yet because a number below
// it has no level (the counts stop at the first gap), or 0.
int UncountedLevel(const std::string& scene);
// Waits until the level scene is open and playable; throws StepFailed when it never is. A level
// beyond a gap is reached from the one the game opens by the level-choosing tool's load.
void WaitForLevel(Harness& h, const std::string& scene);
// "2 counted items left: shelf/cup, shelf/plate", for a failure.
std::string ItemsLeftText();
// The level's own end has run: its last counted item reported itself done.
bool LevelWon();
// The walkthrough of a level scene ("Level7" -> game/levels/level007/walkthrough.yaml).
std::filesystem::path WalkthroughOf(const std::string& scene);

// The player a command uses: exact aim, or with a seed an aim that is off by up to 0.15 units.
PlayerOptions PlayerOptionsFor(const Options& o);
// Plays a level's walkthrough from the open level to its win: a walkthrough without a gesture
// fails at once; the level must not end before the last gesture; the waits and pictures written
// after the last gesture play as `script` plays them, and the level must then end by its own last
// counted report within kEndSeconds. `afterGesture` (when set) runs after
// each gesture step but the last; throws StepFailed naming the step.
void PlayToWin(Harness& h, Player& player, const std::vector<Step>& steps,
               const std::function<void(const Step&)>& afterGesture = {});

int Win(const Options& o);

}  // namespace oj::playtest
