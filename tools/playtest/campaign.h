#pragma once
// A fresh install plays through every level by the game's own buttons, with a relaunch on the
// way: the win popup's next button, the home screen's level list, and the special levels once
// their stars are reached. The first half runs in a process that is killed straight after its
// last win; the relaunch must find every finished level saved.
#include "tools/playtest/commands.h"

namespace oj::playtest {

int Campaign(const Options& o);

}  // namespace oj::playtest
