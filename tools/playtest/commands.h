#pragma once
// The playtest commands. Each prints one line per scene that starts with its name and "ok" or
// "FAILED", and returns the number of failures.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace oj::playtest {

struct Options {
  std::string command;
  std::vector<std::string> scenes;  // none: all
  std::uint64_t seed = 0;           // 0: exact aim; otherwise random sources and a seeded aim error
  int width = 540, height = 960;
  std::filesystem::path content;     // the project tree to read content from
  std::filesystem::path shots;       // where screenshots go, when set
  std::filesystem::path scriptFile;  // for `script`
  int gestures = 100;                // for `monkey`
  int mutations = 100;               // for `mutate`: how many
  int plays = 10;                    // for `mutate`: how many of them are played through the game
  bool spritesOnly = false;          // for `bench`: the side-by-side sprite table alone
};

// Parses the command line; nothing (and a message in `error`) when it is not understood.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string* error);
std::string Usage();

// Every scene the command covers: the named ones, or all level and special scenes.
std::vector<std::string> ScenesFor(const Options& o);
// Reports one scene's line ("NAME ok" or "NAME FAILED why") and returns 1 on a failure.
int ReportScene(const std::string& name, const std::string& problem);
// Runs `play` on each scene the command covers, each under its own watch for logged errors: a
// throw or an error logged fails that scene. Reports every scene; returns the failures.
int EachScene(const Options& o, const std::function<void(const std::string& scene)>& play);

int Validate(const Options& o);
// What validation finds wrong with one scene (file, line and the name at fault); empty when none.
std::string ValidateScene(const std::string& name, std::uint64_t seed);
// Plays a file of gestures from a fresh start of the scene (the first scene when none is named),
// taking the screenshots it asks for.
int Script(const Options& o);
// Per scene: load time, logic step and drawn frame (median, 99th percentile), draw calls and
// memory; first a bare loop of 61 blended quads for comparison.
int Bench(const Options& o);
// The engine's sprite scene against the bare SDL2 + GL ES loop at 60, 240 and 960 sprites, side
// by side: frame times, their ratio and each one's peak memory. `bench` runs it first; `bench
// --sprites` runs it alone.
struct SpriteFigures {
  struct Row {
    int count = 0;
    double bareMs = 0, engineMs = 0, ratio = 0;  // medians of the rounds
  };
  std::vector<Row> rows;
  double barePeakMb = 0, enginePeakMb = 0;
};
int BenchSprites(const Options& o, SpriteFigures* figures = nullptr);
// Random taps and drags anywhere on the screen, HUD and popups included; fails on a crash or
// any logged error.
int Monkey(const Options& o);

}  // namespace oj::playtest
