// A win is the level's own end after the player's moves: a level that counts nothing is refused
// by `validate`, and `win` fails a walkthrough without a gesture or one after which the level
// does not end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <unistd.h>

#include "engine/core/asset.h"
#include "engine/core/data.h"
#include "game/shell/level_control.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/harness.h"
#include "tools/playtest/level_run.h"

namespace oj::playtest {
namespace {

namespace fs = std::filesystem;

// A copy of the project's content made of links to the real tree, except for the one file
// `edited`, which is a real copy run through `edit`.
class ContentCopy {
 public:
  ContentCopy(const fs::path& edited, const std::function<std::string(const std::string&)>& edit)
      : root_(fs::temp_directory_path() / ("oj-content-" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    const fs::path source = OJ_SOURCE_DIR;
    // Every folder on the way to the edited file is real; everything beside it is a link.
    fs::path dir;
    for (const fs::path& step : edited) {
      fs::create_directories(root_ / dir);
      for (const auto& entry : fs::directory_iterator(source / dir)) {
        fs::path name = entry.path().filename();
        if (name == step) continue;
        fs::create_symlink(entry.path(), root_ / dir / name);
      }
      dir /= step;
    }
    std::ifstream in(source / edited);
    std::stringstream text;
    text << in.rdbuf();
    std::ofstream(root_ / edited) << edit(text.str());
  }
  ~ContentCopy() { fs::remove_all(root_); }
  const fs::path& root() const { return root_; }

 private:
  fs::path root_;
};

// Runs `validate` over the scenes on another content tree; gives the failures and what it printed.
int ValidateOn(const fs::path& root, const std::vector<std::string>& scenes, std::string* printed) {
  Resources::SetRoot(root);
  Options o;
  o.command = "validate";
  o.scenes = scenes;
  testing::internal::CaptureStdout();
  int failures = Validate(o);
  *printed = testing::internal::GetCapturedStdout();
  Resources::SetRoot(OJ_SOURCE_DIR);
  return failures;
}

TEST(WinMeansWonTest, ValidateRefusesALevelThatCountsNothingNamingItsFile) {
  ContentCopy copy("game/levels/level002/scene.yaml", [](const std::string& scene) {
    return std::regex_replace(scene, std::regex(R"(itemGames: \[[^\]]*\])"), "itemGames: []");
  });
  std::string printed;
  EXPECT_EQ(ValidateOn(copy.root(), {"Level2", "Level3"}, &printed), 1) << printed;
  EXPECT_NE(printed.find("Level2 FAILED game/levels/level002/scene.yaml: the level counts nothing"), std::string::npos)
      << printed;
  EXPECT_NE(printed.find("Level3 ok"), std::string::npos) << "the copy itself is sound:\n" << printed;
}

class WinWalkthroughTest : public testing::Test {
 protected:
  void SetUp() override {
    harness = std::make_unique<Harness>(Options{}, "Level2", Harness::Start::ThroughTheGame);
    WaitForLevel(*harness, "Level2");
    player = std::make_unique<Player>(*harness, PlayerOptions{});
  }
  // The failure PlayToWin throws for the walkthrough, and how many game frames it took.
  std::string FailureOf(const std::string& yaml, std::uint64_t* frames = nullptr) {
    std::uint64_t start = harness->engine().time().frame;
    try {
      PlayToWin(*harness, *player, ParseSteps(ParseYaml(yaml, "walkthrough.yaml")));
    } catch (const StepFailed& e) {
      if (frames) *frames = harness->engine().time().frame - start;
      return e.what();
    }
    return "";
  }
  std::unique_ptr<Harness> harness;
  std::unique_ptr<Player> player;
};

TEST_F(WinWalkthroughTest, AWalkthroughOfWaitsAloneFailsAtOnce) {
  std::uint64_t frames = 0;
  std::string failure = FailureOf("- wait: 30\n- picture: thumbnail\n- wait: {for: things/ruler}\n", &frames);
  EXPECT_NE(failure.find("the walkthrough has no gesture"), std::string::npos) << failure;
  EXPECT_EQ(frames, 0u) << "nothing is played before the walkthrough is refused";
}

TEST_F(WinWalkthroughTest, ALevelNotEndedSoonAfterTheLastGestureFailsNamingWhatIsLeft) {
  // One pencil put away: four things are still to do.
  std::uint64_t frames = 0;
  std::string failure = FailureOf("- drag: {from: things/red-pencil, to: case/slot-red}\n", &frames);
  EXPECT_NE(failure.find("the level has not ended"), std::string::npos) << failure;
  EXPECT_NE(failure.find("4 counted items left: "), std::string::npos) << failure;
  EXPECT_NE(failure.find("things/ruler"), std::string::npos) << failure;
  EXPECT_EQ(failure.find("things/red-pencil"), std::string::npos) << "the placed pencil is not left:\n" << failure;
  // It gives up once the bound after the drag has passed, not later.
  EXPECT_LE(frames, static_cast<std::uint64_t>(player->frames() + kEndSeconds * 60 + 1));
}

TEST_F(WinWalkthroughTest, AnEmptiedListIsNotTheLevelsOwnEnd) {
  // Emptying the counted list from outside is not the last item reporting done.
  LevelControl::Instance->itemGames.clear();
  EXPECT_FALSE(LevelWon());
  std::string failure = FailureOf("- tap: things/eraser\n");
  EXPECT_NE(failure.find("the level has not ended"), std::string::npos) << failure;
  EXPECT_NE(failure.find("0 counted items left"), std::string::npos) << failure;
}

}  // namespace
}  // namespace oj::playtest
