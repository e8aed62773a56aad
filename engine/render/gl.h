#pragma once
// OpenGL ES 3.0 for the drawing module. Only engine/render includes this.
#include <GLES3/gl3.h>

#include <cstdint>

namespace oj::gpu {

// GL names are only valid in the context that made them. Every new context bumps this number,
// so that textures, buffers and programs made in an earlier one are made again.
std::uint64_t Generation();
// Call once a new GL context is current (after the window opens).
void ContextCreated();
// True once a context was announced; drawing without one is skipped with an error.
bool HasContext();

}  // namespace oj::gpu
