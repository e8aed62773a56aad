#include "engine/render/gpu_context.h"

namespace oj::gpu {

namespace {
std::uint64_t generation = 0;
}

std::uint64_t Generation() { return generation; }
void ContextCreated() { ++generation; }
bool HasContext() { return generation > 0; }

}  // namespace oj::gpu
