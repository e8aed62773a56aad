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

// A texture, buffer or program was deleted. A driver may keep the memory of a deleted object
// until the work queued before the deletion has finished (a software driver keeps it until it is
// told to finish), so the frame that deletes objects ends by waiting for the queue once.
void ObjectReleased();
// True once after objects were released since the last call: the caller finishes the queue.
bool TakeReleased();

}  // namespace oj::gpu
