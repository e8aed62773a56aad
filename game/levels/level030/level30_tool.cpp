/*
 * A tool's turn comes when the shared step index equals its Step().
 */
#include "game/levels/level030/level30_tool.h"

#include "game/levels/level030/level30_all_phase.h"

namespace oj {

bool Level30_Tool::MyTurn() const { return Level30_AllPhase::CurrentIndex() == Step(); }

}  // namespace oj
