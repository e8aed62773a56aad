#include "engine/scratch/scratch_pointer.h"

#include "engine/input/input.h"

namespace oj {

namespace {

std::function<ScratchPointer(Engine&)>& Reader() {
  static std::function<ScratchPointer(Engine&)> reader;
  return reader;
}

}  // namespace

ScratchPointer ReadScratchPointer(Engine& engine) {
  if (Reader()) return Reader()(engine);
  // Pointer 0 as the input system polls it: every press shows, even one released in its frame.
  const Input* input = engine.findSystem<Input>();
  if (!input) return {};
  return {input->MouseButton(), Vec2(input->mouseWorldPosition())};
}

void SetScratchPointerReader(std::function<ScratchPointer(Engine&)> reader) { Reader() = std::move(reader); }

}  // namespace oj
