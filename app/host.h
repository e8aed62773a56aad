#pragma once
// What the game needs around the engine: its systems, the drawing context, the outside
// services' stand-ins and the network. The game and the playtest driver both assemble it here.
#include <string>

#include "engine/core/engine.h"
#include "platform/window/window.h"

namespace oj {

// Opens the data folder (`given`, else the system's per-user one) and the preferences in it.
// One that cannot be written still starts the game: what it holds is read, progress lives in
// memory for this run, and one warning names the folder. Returns the folder that the services
// may write to, empty when there is none.
std::string OpenSaveFolder(const std::string& given);
// Once, after the window and the engine exist and before the first scene loads.
// `dataFolder` may be empty when no folder can be written.
void PrepareEngine(Engine& engine, platform::Window& window, const std::string& dataFolder);
// Before every logic step, also while the engine is suspended.
void HostStep(Engine& engine, platform::Window& window);
// When the host shuts down.
void ShutdownHost();

}  // namespace oj
