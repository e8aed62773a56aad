// The driver finds any card of a long home list as a player would, by reading the numbers in
// view and scrolling towards the one it wants, at the wide and the narrow screen shapes: here
// with 110 levels (a tree whose extra level folders repeat the real ones).
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/ui/text.h"
#include "game/shell/game_control.h"
#include "game/shell/level_manager.h"
#include "tools/playtest/game_buttons.h"
#include "tools/playtest/level_run.h"

namespace oj::playtest {
namespace {

namespace fs = std::filesystem;

constexpr int kLevels = 110;

class HomeCardTest : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    const fs::path source(OJ_SOURCE_DIR);
    root_ = fs::temp_directory_path() / ("oddjobs-long-list-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "game" / "levels");
    fs::create_directory_symlink(source / "assets", root_ / "assets");
    // The real level folders, in order; the numbers may have gaps while levels are being made.
    std::vector<std::string> real;
    for (auto& e : fs::directory_iterator(source / "game" / "levels")) {
      const std::string name = e.path().filename().string();
      if (name.rfind("level", 0) == 0) {
        real.push_back(name);
      } else {
        fs::create_directory_symlink(e.path(), root_ / "game" / "levels" / name);
      }
    }
    std::sort(real.begin(), real.end());
    for (int n = 1; n <= kLevels; ++n) {
      char folder[16];
      std::snprintf(folder, sizeof folder, "level%03d", n);
      const std::string& from = real[static_cast<size_t>(n - 1) % real.size()];
      fs::create_directory_symlink(source / "game" / "levels" / from, root_ / "game" / "levels" / folder);
    }
    Resources::SetRoot(root_);
  }
  void TearDown() override {
    Resources::SetRoot(OJ_SOURCE_DIR);
    fs::remove_all(root_);
  }
  fs::path root_;
};

TEST_P(HomeCardTest, FindsCardsFarDownAndBackUpTheList) {
  Options o;
  std::sscanf(GetParam(), "%dx%d", &o.width, &o.height);
  Harness h(o, "Level8", Harness::Start::ThroughTheGame);
  WaitForLevel(h, "Level8");
  ASSERT_EQ(LevelManager::Instance->CountMaxLevel, kLevels);
  Player player(h, PlayerOptionsFor(o));
  GameButtons buttons(h, player);
  GameControl::Instance->GoToHome();
  // The list opens on the row after level 8's, which is just out of sight; then the far end of
  // the list, the far start, and one in the middle.
  for (int number : {8, kLevels, 1, 57}) {
    SCOPED_TRACE(number);
    std::string path = buttons.HomeCard(number, false, "home");
    GameObject* card = h.FindObject(path);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Find("number/text")->GetComponent<Text>()->text, std::to_string(number));
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, HomeCardTest, testing::Values("600x800", "768x1024", "480x1280"),
                         [](const testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
}  // namespace oj::playtest
