#pragma once
// `mutate`: seeded mutations of the content a level reads, each refused by validation with its
// file and line, or played through the game without a crash, a hang or lost progress.
#include "tools/playtest/commands.h"

namespace oj::playtest {

int Mutate(const Options& o);

}  // namespace oj::playtest
