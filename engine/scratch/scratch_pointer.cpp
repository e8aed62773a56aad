#include "engine/scratch/scratch_pointer.h"

namespace oj {

namespace {

std::function<ScratchPointer(Engine&)>& Reader() {
  static std::function<ScratchPointer(Engine&)> reader;
  return reader;
}

}  // namespace

ScratchPointer ReadScratchPointer(Engine& engine) {
  if (Reader()) return Reader()(engine);
  return {};
}

void SetScratchPointerReader(std::function<ScratchPointer(Engine&)> reader) { Reader() = std::move(reader); }

}  // namespace oj
