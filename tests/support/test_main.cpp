#include <gtest/gtest.h>

#include "engine/core/asset.h"
#include "engine/core/log.h"

#include <cstdlib>

int main(int argc, char** argv) {
  // Tests never need a display or a sound card.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  testing::InitGoogleTest(&argc, argv);
  oj::Console::SetEcho(false);
  // Content is read from the source tree, wherever the tests run from.
  oj::Resources::SetRoot(OJ_SOURCE_DIR);
  return RUN_ALL_TESTS();
}
