#include <gtest/gtest.h>

#include "engine/core/log.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  oj::Console::SetEcho(false);
  return RUN_ALL_TESTS();
}
