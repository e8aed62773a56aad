#pragma once
// The game's real screens drawn offscreen: the fixture scene "ShellScreens" opened through the
// playtest harness at 540 x 960, its screenshots kept under the build folder's shots/.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/content/scenes.h"
#include "engine/core/asset.h"
#include "tools/playtest/harness.h"

namespace oj::test {

class ScreensTest : public ::testing::Test {
 protected:
  // Opens the screens with their shots going to shots/`shots`.
  void OpenScreens(const std::string& shots) {
    Resources::SetRoot(std::filesystem::path(OJ_SOURCE_DIR));
    Scenes::AddSceneFolder(std::filesystem::path(OJ_SOURCE_DIR) / "tests" / "fixtures" / "scenes");
    playtest::Options o;
    o.width = 540;
    o.height = 960;
    o.shots = std::filesystem::path(OJ_BINARY_DIR) / "shots" / shots;
    harness = std::make_unique<playtest::Harness>(o, "ShellScreens");
  }
  void TearDown() override { harness.reset(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) harness->Frame();
  }

  std::unique_ptr<playtest::Harness> harness;
};

}  // namespace oj::test
