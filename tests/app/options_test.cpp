/*
 * Feeds argument lists to ParseOptions and compares the exit code, the parsed options and the
 * message. Code -1 lets the game start, 0 follows a request for help and 2 a mistake; in the last
 * two cases the message carries the usage text.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace oj {
namespace {

TEST(AppOptions, ParsesTheCommandLine) {
  struct Case {
    std::vector<std::string> args;
    int exitCode;  // -1: the game starts
    std::string dataDir;
    int width, height;
    std::string scene;
  };
  // Starting rows that name no size expect the default of 540 by 960. For exit codes 0 and 2 the
  // columns after the code are fillers, as the loop below does not compare them. -h followed by
  // --bogus expects 0, so the help request wins over the later mistake.
  const Case cases[] = {
      {{}, -1, "", 540, 960, ""},
      {{"--data-dir", "/tmp/oj"}, -1, "/tmp/oj", 540, 960, ""},
      {{"--size", "720x1280"}, -1, "", 720, 1280, ""},
      {{"--size", "720X1280", "--scene", "Level7", "--data-dir", "d"}, -1, "d", 720, 1280, "Level7"},
      {{"--scene", "SPCLV1", "--scene", "Level2"}, -1, "", 540, 960, "Level2"},  // the last one counts
      {{"--help"}, 0, "", 540, 960, ""},
      {{"-h", "--bogus"}, 0, "", 540, 960, ""},
      {{"--bogus"}, 2, "", 540, 960, ""},
      {{"Level7"}, 2, "", 540, 960, ""},
      {{"--scene"}, 2, "", 540, 960, ""},
      {{"--data-dir", ""}, 2, "", 540, 960, ""},
      {{"--size", "720"}, 2, "", 540, 960, ""},
      {{"--size", "720x"}, 2, "", 540, 960, ""},
      {{"--size", "x1280"}, 2, "", 540, 960, ""},
      {{"--size", "-720x1280"}, 2, "", 540, 960, ""},
      {{"--size", "720x1280x3"}, 2, "", 540, 960, ""},
      {{"--size", "10x10"}, 2, "", 540, 960, ""},
      {{"--size", "99999999999x1280"}, 2, "", 540, 960, ""},
      {{"--size=720x1280"}, 2, "", 540, 960, ""},
  };
  for (const Case& c : cases) {
    std::string line;
    for (auto& a : c.args) line += a + " ";
    ParsedOptions p = ParseOptions(c.args);
    EXPECT_EQ(p.exitCode, c.exitCode) << line;
    if (c.exitCode == -1) {
      EXPECT_EQ(p.options.dataDir, c.dataDir) << line;
      EXPECT_EQ(p.options.width, c.width) << line;
      EXPECT_EQ(p.options.height, c.height) << line;
      EXPECT_EQ(p.options.scene, c.scene) << line;
      EXPECT_EQ(p.message, "") << line;
    } else {
      // Help and every mistake print the usage.
      EXPECT_NE(p.message.find(kUsage), std::string::npos) << line;
    }
  }
}

TEST(AppOptions, MistakesSayWhatWasWrong) {
  // With position 0, rfind can match at the start of the text alone, so this is a prefix test and
  // the usage may follow.
  EXPECT_EQ(ParseOptions({"--bogus"}).message.rfind("oddjobs: unknown option --bogus\n", 0), 0u);
  EXPECT_EQ(ParseOptions({"--size"}).message.rfind("oddjobs: --size needs a value\n", 0), 0u);
}

}  // namespace
}  // namespace oj
