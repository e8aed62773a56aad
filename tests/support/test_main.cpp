#include <gtest/gtest.h>

#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "engine/core/log_once.h"

#include <cstdlib>

namespace {

// Each test sees the warnings that its own input causes, whatever ran before it.
class FreshWarnings : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { oj::ForgetWarningsGivenOnce(); }
};

}  // namespace

int main(int argc, char** argv) {
  // Tests never need a display or a sound card.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FreshWarnings);
  oj::Console::SetEcho(false);
  // Content is read from the source tree, wherever the tests run from.
  oj::Resources::SetRoot(OJ_SOURCE_DIR);
  return RUN_ALL_TESTS();
}
