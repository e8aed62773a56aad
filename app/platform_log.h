#pragma once
// Sends the platform layer's messages to the engine's console, where tests and the playtest
// driver see them.
namespace oj {

void ForwardPlatformLog();

}  // namespace oj
