#include <gtest/gtest.h>

#include "engine/core/log.h"

#include <cstdlib>

int main(int argc, char** argv) {
  // Tests never need a display or a sound card.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  testing::InitGoogleTest(&argc, argv);
  oj::Console::SetEcho(false);
  return RUN_ALL_TESTS();
}
