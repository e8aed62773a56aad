#pragma once
// The walkthrough still wins when, just after each gesture, play is paused, a skip is opened and
// cancelled, or time runs out and the player revives, all through the game's own buttons.
#include "tools/playtest/commands.h"

namespace oj::playtest {

int Interrupt(const Options& o);

}  // namespace oj::playtest
