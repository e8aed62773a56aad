#pragma once
// Pictures of the game as drawn: the playtest tool and tests save one at the start, after each
// step and at the win.
#include <string>

#include "engine/core/engine.h"

namespace oj {

// Draws the engine's cameras into an offscreen picture of width x height pixels and writes it
// as a PNG; false with the reason in `error` when it cannot.
bool SaveScreenshot(Engine& engine, const std::string& path, int width, int height, std::string* error = nullptr);

}  // namespace oj
