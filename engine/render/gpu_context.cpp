/*
 * Keeps two process-wide values: a count of announced contexts, zero until the first, and a
 * release flag that TakeReleased clears as it reads.
 */
#include "engine/render/gpu_context.h"

namespace oj::gpu {

namespace {
std::uint64_t generation = 0;
bool released = false;
}  // namespace

std::uint64_t Generation() { return generation; }
void ContextCreated() { ++generation; }
bool HasContext() { return generation > 0; }

void ObjectReleased() { released = true; }
bool TakeReleased() {
  const bool was = released;
  released = false;
  return was;
}

}  // namespace oj::gpu
