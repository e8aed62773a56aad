#pragma once
// Each level's hint popup as the player sees it: the level opens through the game, the HUD's hint
// button is pressed (the first time the rewarded placeholder video is watched), and the open popup
// is shot once per language into the --shots folder as SCENE-WxH-LANG.png.
#include "tools/playtest/commands.h"

namespace oj::playtest {

int Hints(const Options& o);

}  // namespace oj::playtest
