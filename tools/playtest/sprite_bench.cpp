// The engine's drawing against the bare SDL2 + GL ES loop, side by side: one sprite of the
// game's art drawn 60, 240 and 960 times by tools/bare-sprites (the bare loop) and by
// tools/bare-sprites/engine_sprites.cpp (the same sprites as sprite renderers of an engine
// scene), in rounds that take the counts and the two programs in turn, so that a busy machine
// slows both alike. Each run is a process of its own, so that each peak memory is its own.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/playtest/commands.h"

namespace oj::playtest {

namespace {

constexpr int kCounts[] = {60, 240, 960};
constexpr int kRounds = 5;
constexpr int kFrames = 200;

struct Run {
  double median = 0, p99 = 0, peakMb = 0;
  bool ok = false;
};

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// One run of `program` (bare-sprites or engine-sprites), which prints "NAME COUNT median p99 peak".
Run Measure(const std::filesystem::path& program, const std::filesystem::path& sprite, float pixelsPerUnit, int count,
            const Options& o) {
  char args[256];
  std::snprintf(args, sizeof args, " %d --frames %d --size %dx%d --pixels-per-unit %g", count, kFrames, o.width,
                o.height, static_cast<double>(pixelsPerUnit));
  const std::string command = Quoted(program) + " " + Quoted(sprite) + args;
  Run r;
  std::fflush(stdout);
  std::FILE* p = popen(command.c_str(), "r");
  if (!p) return r;
  char name[64] = {};
  int n = 0;
  if (std::fscanf(p, "%63s %d %lf %lf %lf", name, &n, &r.median, &r.p99, &r.peakMb) == 5 && n == count) r.ok = true;
  if (pclose(p) != 0) r.ok = false;
  return r;
}

}  // namespace

int BenchSprites(const Options& o, SpriteFigures* figures) {
  const std::filesystem::path here = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::filesystem::path bareProgram = here / "bare-sprites", engineProgram = here / "engine-sprites";
  for (const auto& p : {bareProgram, engineProgram})
    if (!std::filesystem::exists(p)) {
      std::printf("sprite bench FAILED no %s: build the bare-sprites and engine-sprites targets\n", p.c_str());
      return 1;
    }
  char folder[] = "/tmp/oj-sprite-bench-XXXXXX";
  if (!mkdtemp(folder)) return 1;
  const std::filesystem::path sprite = std::filesystem::path(folder) / "sprite.png";
  // The sprite, drawn from the game's art at this window size's density, for both to read.
  float pixelsPerUnit = 0;
  {
    char size[32];
    std::snprintf(size, sizeof size, " --size %dx%d", o.width, o.height);
    std::FILE* p = popen((Quoted(engineProgram) + " --write-sprite " + Quoted(sprite) + size).c_str(), "r");
    if (!p || std::fscanf(p, "%f", &pixelsPerUnit) != 1 || pclose(p) != 0 || pixelsPerUnit <= 0) {
      std::printf("sprite bench FAILED cannot draw the sprite\n");
      std::filesystem::remove_all(folder);
      return 1;
    }
  }
  constexpr size_t kKinds = std::size(kCounts);
  std::vector<double> bare[kKinds], engine[kKinds], bareP99[kKinds], engineP99[kKinds];
  double barePeak[kKinds] = {}, enginePeak[kKinds] = {};
  int failures = 0;
  for (int round = 0; round < kRounds; ++round) {
    for (size_t k = 0; k < kKinds; ++k) {
      // Which goes first alternates, so that neither always runs on a warmer machine.
      for (int side = 0; side < 2; ++side) {
        const bool bareTurn = (side == 0) == (round % 2 == 0);
        Run r = Measure(bareTurn ? bareProgram : engineProgram, sprite, pixelsPerUnit, kCounts[k], o);
        if (!r.ok) {
          std::printf("sprite bench FAILED the %s at %d sprites\n", bareTurn ? "bare loop" : "engine", kCounts[k]);
          ++failures;
          continue;
        }
        (bareTurn ? bare : engine)[k].push_back(r.median);
        (bareTurn ? bareP99 : engineP99)[k].push_back(r.p99);
        double& peak = (bareTurn ? barePeak : enginePeak)[k];
        peak = std::max(peak, r.peakMb);
      }
    }
  }
  std::filesystem::remove_all(folder);
  std::printf(
      "\nsprites drawn by the engine and by the bare SDL2 + GL ES loop, %dx%d, %d rounds of %d frames "
      "(median of the rounds' medians)\n",
      o.width, o.height, kRounds, kFrames);
  std::printf("\n| sprites | bare loop ms (p99) | engine ms (p99) | engine / bare | peak MB bare | peak MB engine |\n");
  std::printf("|---|---|---|---|---|---|\n");
  for (size_t k = 0; k < kKinds; ++k) {
    const double b = Median(bare[k]), e = Median(engine[k]);
    if (figures) {
      figures->rows.push_back({kCounts[k], b, e, b > 0 ? e / b : 0.0});
      figures->barePeakMb = std::max(figures->barePeakMb, barePeak[k]);
      figures->enginePeakMb = std::max(figures->enginePeakMb, enginePeak[k]);
    }
    std::printf("| %d | %.3f (%.3f) | %.3f (%.3f) | %.2f | %.0f | %.0f |\n", kCounts[k], b, Median(bareP99[k]), e,
                Median(engineP99[k]), b > 0 ? e / b : 0.0, barePeak[k], enginePeak[k]);
  }
  // Each round's ratio, for how far the machine's load moved them.
  std::printf("\nratio by round:");
  for (size_t k = 0; k < kKinds; ++k) {
    std::printf(" %d:", kCounts[k]);
    for (size_t i = 0; i < std::min(bare[k].size(), engine[k].size()); ++i)
      std::printf(" %.2f", bare[k][i] > 0 ? engine[k][i] / bare[k][i] : 0.0);
  }
  std::printf("\n");
  return failures;
}

}  // namespace oj::playtest
