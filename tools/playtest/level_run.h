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

// Waits until the level scene is open and playable; throws StepFailed when it never is.
void WaitForLevel(Harness& h, const std::string& scene);
// Counted items the level still waits for; -1 when no level controller runs.
int ItemsLeft();
bool LevelWon();
// The walkthrough of a level scene ("Level7" -> game/levels/level007/walkthrough.yaml).
std::filesystem::path WalkthroughOf(const std::string& scene);

// The player a command uses: exact aim, or with a seed an aim that is off by up to 0.15 units.
PlayerOptions PlayerOptionsFor(const Options& o);
// Plays a level's walkthrough from the open level to its win: it must not be won before its
// last gesture and must be won within a while after it; the waits and pictures written after the
// last gesture play before that wait, as `script` plays them. `afterGesture` (when set) runs after
// each gesture step but the last; throws StepFailed naming the step.
void PlayToWin(Harness& h, Player& player, const std::vector<Step>& steps,
               const std::function<void(const Step&)>& afterGesture = {});

int Win(const Options& o);

}  // namespace oj::playtest
