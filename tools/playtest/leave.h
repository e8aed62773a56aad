#pragma once
// Leaving a level part-way through its walkthrough, by Restart or by Home and back, while its
// animations run, leaves no tween, routine, delayed call, subscription or sound of it behind.
#include "tools/playtest/commands.h"

namespace oj::playtest {

int Leave(const Options& o);

}  // namespace oj::playtest
