// A level whose content cannot be opened (a misspelt sprite, a value that is no number, a scene
// without its controller) never ends the game: the error names the file and line, the player
// is brought home and told "This level could not be opened", progress stays as it was, and the
// next level still opens. Planted in a copy of the content tree that shares all but the one
// damaged level.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/shell/level_control.h"
#include "tools/playtest/game_buttons.h"
#include "tools/playtest/level_run.h"

namespace oj::playtest {
namespace {

namespace fs = std::filesystem;

constexpr int kFramesPerSecond = 60;
constexpr const char* kLine = "screens/notice/level";

class BrokenLevelTest : public testing::Test {
 protected:
  void TearDown() override {
    Resources::SetRoot(OJ_SOURCE_DIR);
    fs::remove_all(root_);
  }

  // A content tree in which the scene of level `folder` has `pattern` replaced by `with`.
  void Plant(const std::string& folder, const std::string& pattern, const std::string& with) {
    const fs::path source(OJ_SOURCE_DIR);
    root_ = fs::temp_directory_path() / ("oddjobs-broken-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "game" / "levels");
    fs::create_directory_symlink(source / "assets", root_ / "assets");
    for (auto& e : fs::directory_iterator(source / "game" / "levels"))
      if (e.path().filename() != folder)
        fs::create_directory_symlink(e.path(), root_ / "game" / "levels" / e.path().filename());
    const fs::path level = root_ / "game" / "levels" / folder;
    fs::copy(source / "game" / "levels" / folder, level, fs::copy_options::recursive);
    std::ifstream in(level / "scene.yaml");
    std::stringstream text;
    text << in.rdbuf();
    const std::string damaged =
        std::regex_replace(text.str(), std::regex(pattern), with, std::regex_constants::format_first_only);
    ASSERT_NE(damaged, text.str()) << "the damage is planted";
    in.close();
    std::ofstream(level / "scene.yaml", std::ios::trunc) << damaged;
    Resources::SetRoot(root_);
  }

  // Runs frames until the home screen shows the line; returns what the line says.
  std::string HomeWithTheLine(Harness& h, GameButtons& buttons) {
    for (int f = 0; f < 30 * kFramesPerSecond; ++f) {
      GameObject* line = h.FindObject(kLine);
      if (buttons.HomeShown() && line && line->activeInHierarchy() && line->GetComponent<CanvasGroup>()->alpha > 0.5f)
        return line->Find("text")->GetComponent<Text>()->text;
      h.Frame();
    }
    return "the home screen with the line never showed";
  }

  static bool Logged(const ConsoleCapture& capture, const std::string& pattern) {
    for (const std::string& e : capture.Errors())
      if (std::regex_search(e, std::regex(pattern))) return true;
    return false;
  }

  fs::path root_;
};

TEST_F(BrokenLevelTest, ABrokenLevelAtStartGoesHomeAndTheNextLevelOpens) {
  Plant("level001", "sprite: box\\b", "sprite: boxx");
  ConsoleCapture capture;
  Options o;
  Harness h(o, "Level1", Harness::Start::ThroughTheGame);
  Prefs::SetInt("Level1", 1);  // the second level is open too
  Player player(h, PlayerOptionsFor(o));
  GameButtons buttons(h, player);
  EXPECT_EQ(HomeWithTheLine(h, buttons), "This level could not be opened");
  EXPECT_TRUE(Logged(capture, "level001/scene.yaml:[0-9]+: no sprite named 'boxx'"))
      << (capture.Errors().empty() ? "" : capture.Errors().front());
  EXPECT_EQ(Prefs::GetInt("ChooseLevel", -1), 0);
  EXPECT_EQ(Prefs::GetInt("Level0"), 1);
  buttons.TapUntil(
      buttons.HomeCard(2, false, "home"), [&] { return !buttons.HomeShown(); }, "home", "level 2");
  WaitForLevel(h, "Level2");
}

TEST_F(BrokenLevelTest, ABrokenLevelOpenedFromHomeKeepsProgressAndTheLevelsAroundIt) {
  struct Case {
    const char* what;
    const char* pattern;
    const char* with;
    const char* logged;
  };
  const Case cases[] = {
      {"a value that is no number", "TimePlay: 60", "TimePlay: .nan", "level002/scene.yaml:[0-9]+: expected a number"},
      {"no controller", "use: level\\nLevelControl: [^\\n]*\\n", "", "the level's controller never started"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Plant("level002", c.pattern, c.with);
    ConsoleCapture capture;
    Options o;
    {
      Harness h(o, "Level1", Harness::Start::ThroughTheGame);
      WaitForLevel(h, "Level1");
      // As if the first level had been won with three stars.
      Prefs::SetInt("Level0", 2);
      Prefs::SetInt("StarLevel0", 3);
      Prefs::SetInt("Level1", 1);
      Player player(h, PlayerOptionsFor(o));
      GameButtons buttons(h, player);
      buttons.TapUntil(
          ui::kHudPause, [&] { return buttons.PopupShown("pause"); }, c.what, "pausing");
      buttons.TapUntil(
          GameButtons::PopupButton("pause", "home"), [&] { return buttons.HomeShown(); }, c.what, "home");
      buttons.TapUntil(
          buttons.HomeCard(2, false, c.what), [&] { return !buttons.HomeShown(); }, c.what, "level 2");
      EXPECT_EQ(HomeWithTheLine(h, buttons), "This level could not be opened");
      EXPECT_TRUE(Logged(capture, c.logged)) << (capture.Errors().empty() ? "" : capture.Errors().front());
      EXPECT_EQ(Prefs::GetInt("ChooseLevel", -1), 0) << "the level to reopen is the one that opened";
      EXPECT_EQ(Prefs::GetInt("Level0"), 2);
      EXPECT_EQ(Prefs::GetInt("StarLevel0"), 3);
      EXPECT_EQ(Prefs::GetInt("Level1"), 1);
      buttons.TapUntil(
          buttons.HomeCard(1, false, c.what), [&] { return !buttons.HomeShown(); }, c.what, "level 1");
      WaitForLevel(h, "Level1");
    }
    TearDown();
  }
}

}  // namespace
}  // namespace oj::playtest
