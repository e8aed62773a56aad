// `playtest bench`: what the game costs. Every figure is measured here, in this process, on this
// machine; nothing is assumed. One engine plays every scene twice over, as a long session would,
// so that memory that a scene leaves behind shows as growth on the second pass.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "app/draw_frame.h"
#include "app/game_loop.h"
#include "engine/content/scenes.h"
#include "engine/render/render_bench.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/harness.h"

namespace oj::playtest {

namespace {

struct Spread {
  double median = 0, p99 = 0;
};

Spread SpreadOf(std::vector<double> v) {
  if (v.empty()) return {};
  std::sort(v.begin(), v.end());
  auto at = [&](double q) { return v[std::min(v.size() - 1, static_cast<size_t>(q * (v.size() - 1) + 0.5))]; };
  return {at(0.5), at(0.99)};
}

double NowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Resident memory of this process now, and its peak so far, in megabytes.
double ResidentMegabytes() {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  long pages = 0, resident = 0;
  int n = std::fscanf(f, "%ld %ld", &pages, &resident);
  std::fclose(f);
  return n == 2 ? resident * (static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0)) : 0;
}
double PeakMegabytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Milliseconds since this process was started by the system (its start time in /proc).
double MillisecondsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // Field 22 (start time, in clock ticks since boot) comes after the parenthesised name.
  size_t close = text.rfind(')');
  if (close == std::string::npos) return -1;
  const char* p = text.c_str() + close + 2;
  unsigned long long start = 0;
  for (int field = 3; field <= 22 && *p; ++field) {
    if (field == 22) start = std::strtoull(p, nullptr, 10);
    while (*p && *p != ' ') ++p;
    while (*p == ' ') ++p;
  }
  timespec boot{};
  clock_gettime(CLOCK_BOOTTIME, &boot);
  double nowMs = static_cast<double>(boot.tv_sec) * 1000.0 + static_cast<double>(boot.tv_nsec) / 1e6;
  return nowMs - static_cast<double>(start) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

constexpr int kBenchSteps = 600;
constexpr int kBenchFrames = 120;
constexpr double kStillSeconds = 3;
constexpr int kSettleFrames = 6 * 60;

}  // namespace

int Bench(const Options& o) {
  int failures = 0;
  std::vector<std::string> scenes = ScenesFor(o);
  if (scenes.empty()) return 0;

  // Start-up: the window, the engine and the first scene, up to its first drawn frame, counted
  // from the moment the system started this process.
  Harness h(o, Harness::kFirstScene);
  h.Frame();
  DrawFrame(h.engine(), h.window());
  const double startMs = MillisecondsSinceProcessStart();
  // The splash hands over to the first level; let that settle before any level is timed.
  for (int i = 0; i < kSettleFrames; ++i) h.Frame();

  DrawBench bare = BenchBareQuads(kBenchFrames, o.width, o.height);
  const double bareMemory = ResidentMegabytes();
  std::printf("%-10s %8s %9s %9s %9s %9s %6s %8s\n", "scene", "load ms", "step med", "step p99", "draw med", "draw p99",
              "calls", "mem MB");
  std::printf("%-10s %8s %9s %9s %9.3f %9.3f %6d %8.1f\n", "bare-loop", "-", "-", "-", bare.medianMilliseconds,
              bare.p99Milliseconds, bare.drawCalls, bareMemory);

  double peak[2] = {0, 0};
  for (int pass = 0; pass < 2; ++pass) {
    for (const std::string& name : scenes) {
      try {
        // A level's load: the scene read and built, its first step and its first drawn frame.
        double t0 = NowMs();
        h.engine().system<Scenes>().LoadNow(name);
        h.Frame();
        DrawFrame(h.engine(), h.window());
        double load = NowMs() - t0;
        if (pass == 1) {
          peak[1] = std::max(peak[1], PeakMegabytes());
          continue;
        }
        std::vector<double> steps;
        steps.reserve(kBenchSteps);
        for (int i = 0; i < kBenchSteps; ++i) {
          double s = NowMs();
          h.Frame();
          steps.push_back(NowMs() - s);
        }
        Spread st = SpreadOf(steps);
        DrawBench d = BenchDraw(h.engine(), kBenchFrames, o.width, o.height);
        std::printf("%-10s %8.1f %9.4f %9.4f %9.3f %9.3f %6d %8.1f\n", name.c_str(), load, st.median, st.p99,
                    d.medianMilliseconds, d.p99Milliseconds, d.drawCalls, ResidentMegabytes());
        peak[0] = std::max(peak[0], PeakMegabytes());
      } catch (const std::exception& e) {
        std::printf("%s FAILED %s\n", name.c_str(), e.what());
        ++failures;
      }
    }
  }

  // A still screen: the game's own frame loop on the last scene after it has settled, which
  // draws only when something visible changes and sleeps between steps.
  GameLoop loop(h.engine(), h.window());
  for (int i = 0; i < 600; ++i) h.Frame();
  double cpu0 = ProcessCpuMs(), wall0 = NowMs();
  while (NowMs() - wall0 < kStillSeconds * 1000.0) loop.RunFrame();
  double stillPercent = 100.0 * (ProcessCpuMs() - cpu0) / (NowMs() - wall0);
  const auto stillFrames = loop.framesDrawn();

  std::printf("start to first frame: %.0f ms\n", startMs);
  std::printf("peak memory: bare loop %.1f MB, first pass %.1f MB, second pass %.1f MB\n", bareMemory, peak[0],
              peak[1]);
  std::printf("still screen (%s): %.1f%% of one core, %llu frames drawn in %.0f s\n", scenes.back().c_str(),
              stillPercent, static_cast<unsigned long long>(stillFrames), kStillSeconds);
  return failures;
}

}  // namespace oj::playtest
