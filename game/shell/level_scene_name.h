#pragma once
// What the game reads from a level scene's name: "Level" + n for normal levels and "SPCLV" + n
// for special ones, n counted from 1.
#include <string>

namespace oj {

// The integer after the first five characters ("Level12" gives 12, "SPCLV3" gives 3); 0 when
// there is none.
int LevelNumberOf(const std::string& sceneName);
// The name begins with "SPCLV".
bool IsSpecialScene(const std::string& sceneName);
// The name of the active scene ("" before any engine runs).
std::string ActiveSceneName();

}  // namespace oj
