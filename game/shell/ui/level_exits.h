#pragma once
// The ways out of a level that the end and pause popups share, and what they read from the
// level scene on screen: its number n (from 1), whether it is special, and its controller.
#include <string>

namespace oj {

class LevelControl;

struct PlayedScene {
  std::string name;
  int number = 0;  // n, from 1; the level index is n - 1
  bool special = false;
  int index() const { return number - 1; }
  static PlayedScene Active();
};

// The controller of the level being played, or none.
LevelControl* PlayedLevel();

// Home: a normal level's "LevelJump" mark is cleared, play stops, the home screen opens.
void GoHomeFromLevel();
// Restart: the same scene loads again and does not count as a new play.
void RestartLevel();

}  // namespace oj
