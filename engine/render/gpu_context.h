#pragma once
// GL names are only valid in the context that made them. Every new context bumps a number, so
// that textures, buffers and programs made in an earlier one are made again. Free of GL
// headers, so that the app can announce its context.
#include <cstdint>

namespace oj::gpu {

std::uint64_t Generation();
// Call once a new GL context is current (after the window opens).
void ContextCreated();
// True once a context was announced; drawing without one is skipped with an error.
bool HasContext();

}  // namespace oj::gpu
