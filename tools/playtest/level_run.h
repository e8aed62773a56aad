#pragma once
// Playing a level through the real game: a fresh install starts in the first scene, the
// kernel and the game's managers come up, the splash ends and the level opens; then the
// walkthrough's gestures play it, and the level controller says whether it was won.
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

int Win(const Options& o);

}  // namespace oj::playtest
