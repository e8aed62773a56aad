// `playtest bench`: what the game costs. Every figure is measured here, in this process (or, for
// the bare loop, in a child of it), on this machine; nothing is assumed. One engine plays every
// scene three times over, as a long session would, so that memory that a scene leaves behind
// shows as growth on the later passes. At the end it prints the figures as the table in
// docs/performance.md, each against its target.
#include <sys/resource.h>
#include <sys/wait.h>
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
#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "engine/render/render_bench.h"
#include "tools/playtest/bench_painter.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/game_buttons.h"
#include "tools/playtest/harness.h"
#include "tools/playtest/level_run.h"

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
  return n == 2 ? static_cast<double>(resident) * (static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0)) : 0;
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
constexpr int kPainterPaints = 400;  // discs timed on the mask painter
constexpr int kBenchFrames = 120;
constexpr double kStillSeconds = 3;
constexpr int kSettleFrames = 6 * 60;
constexpr int kStillSettleFrames = 3 * 60;  // for a screen's opening motion to end

// Targets, as the table states them.
constexpr double kStepTargetMs = 0.5;
constexpr double kDrawMedianTimes = 1.5;
constexpr double kDrawWorstTimes = 4;
constexpr double kLoadTargetMs = 100;
constexpr double kStartTargetMs = 500;
constexpr double kMemoryAboveBareMb = 80;       // the campaign, against the bare sprite loop
constexpr double kLevelMemoryAboveBareMb = 60;  // any one level
constexpr double kStillCpuPercent = 3;          // the home screen
constexpr double kStillLevelCpuPercent = 10;    // a level waiting for a touch, or paused
constexpr int kPasses = 3;

// The reference the levels are held against: a process with the window, the engine and an empty
// scene, drawing the bare loop of 61 quads, and drawing the empty scene through the engine.
struct Bare {
  DrawBench quads;
  DrawBench emptyScene;
  double peakMb = 0;
  bool ok = false;
};

// Runs `measure` in a child process and hands back what it returns (a plain record). Children
// start before this process has opened anything, so that each starts as the game would and its
// memory and processor time are its own.
template <class T, class Measure>
T InChild(Measure measure) {
  T out{};
  int fds[2];
  if (pipe(fds) != 0) return out;
  std::fflush(stdout);
  pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    T r = measure();
    std::fflush(stdout);
    ssize_t written = write(fds[1], &r, sizeof r);
    std::_Exit(written == static_cast<ssize_t>(sizeof r) ? 0 : 1);
  }
  close(fds[1]);
  if (child > 0) {
    if (read(fds[0], &out, sizeof out) != static_cast<ssize_t>(sizeof out)) out = T{};
    int status = 0;
    waitpid(child, &status, 0);
  }
  close(fds[0]);
  return out;
}

Bare MeasureBare(const Options& o) {
  Bare b;
  try {
    Harness h(o, "Empty");
    for (int i = 0; i < 10; ++i) h.Frame();
    DrawFrame(h.engine(), h.window());
    b.quads = BenchBareQuads(kBenchFrames, o.width, o.height);
    b.emptyScene = BenchDraw(h.engine(), kBenchFrames, o.width, o.height);
    b.peakMb = PeakMegabytes();
    b.ok = true;
  } catch (const std::exception& e) {
    std::printf("bare loop FAILED %s\n", e.what());
  }
  return b;
}

struct LevelFigures {
  std::string name;
  double load = 0;
  double build = 0, firstStep = 0, firstDraw = 0;  // the parts of the load
  Spread step, draw;
  int calls = 0;
  double resident = 0;
};

struct Still {
  double cpuPercent = -1;
  unsigned long long frames = 0;
};
struct StillScreens {
  Still waiting, paused, home;
  bool ok = false;
};

// The game's own frame loop on a screen where nothing moves: the processor time it takes, and
// how many frames it draws (none, when nothing visible changes).
Still MeasureStill(Harness& h) {
  for (int i = 0; i < kStillSettleFrames; ++i) h.Frame();
  GameLoop loop(h.engine(), h.window());
  loop.RunFrame();  // the first frame draws once, whatever changed
  const unsigned long long drawnBefore = loop.framesDrawn();
  double cpu0 = ProcessCpuMs(), wall0 = NowMs();
  while (NowMs() - wall0 < kStillSeconds * 1000.0) loop.RunFrame();
  Still s;
  s.cpuPercent = 100.0 * (ProcessCpuMs() - cpu0) / (NowMs() - wall0);
  s.frames = loop.framesDrawn() - drawnBefore;
  return s;
}

// A level waiting for its first touch, the same level paused and the home screen, reached by
// the game's own buttons from a fresh start.
StillScreens MeasureStillScreens(const Options& o, const std::string& level) {
  StillScreens out;
  try {
    Harness h(o, level, Harness::Start::ThroughTheGame);
    WaitForLevel(h, level);
    out.waiting = MeasureStill(h);
    Player player(h, PlayerOptionsFor(o));
    GameButtons buttons(h, player);
    buttons.TapUntil(
        ui::kHudPause, [&] { return buttons.PopupShown("pause"); }, level, "pausing");
    out.paused = MeasureStill(h);
    buttons.TapUntil(
        GameButtons::PopupButton("pause", "home"), [&] { return buttons.HomeShown(); }, level,
        "the pause popup's home button");
    out.home = MeasureStill(h);
    out.ok = true;
  } catch (const std::exception& e) {
    std::printf("still screen FAILED %s\n", e.what());
  }
  return out;
}

const char* Verdict(bool met) { return met ? "meets" : "MISSES"; }

}  // namespace

int Bench(const Options& o) {
  if (o.spritesOnly) return BenchSprites(o);
  std::vector<std::string> scenes = ScenesFor(o);
  if (scenes.empty()) return 0;

  const double beforeChildren = MillisecondsSinceProcessStart();
  // The side-by-side sprite table first; its programs run as processes of their own.
  SpriteFigures sprites;
  int failures = BenchSprites(o, &sprites);
  Bare bare = InChild<Bare>([&] { return MeasureBare(o); });
  if (!bare.ok) ++failures;
  StillScreens still = InChild<StillScreens>([&] { return MeasureStillScreens(o, scenes.front()); });
  if (!still.ok) ++failures;
  const double afterChildren = MillisecondsSinceProcessStart();

  // Start-up: the window, the engine and the first scene, up to its first drawn frame, counted
  // from the moment the system started this process, less the time its children took.
  double startMs = 0;
  std::vector<LevelFigures> levels;
  double peak[kPasses] = {}, residentAfter[kPasses] = {};
  PainterCost painter;
  {
    Harness h(o, Harness::kFirstScene);
    h.Frame();
    DrawFrame(h.engine(), h.window());
    startMs = MillisecondsSinceProcessStart() - (afterChildren - beforeChildren);
    // The splash hands over to the first level; let that settle before any level is timed.
    for (int i = 0; i < kSettleFrames; ++i) h.Frame();

    for (int pass = 0; pass < kPasses; ++pass) {
      for (const std::string& name : scenes) {
        try {
          // As the game does between levels: what nothing holds any more goes first.
          Resources::UnloadUnused();
          // A level's load: the scene read and built, its first step and its first drawn frame.
          double t0 = NowMs();
          h.engine().system<Scenes>().LoadNow(name);
          const double built = NowMs();
          h.Frame();
          const double stepped = NowMs();
          DrawFrame(h.engine(), h.window());
          const double loaded = NowMs();
          // And what only the old level used, once it has gone.
          Resources::UnloadUnused();
          LevelFigures f;
          f.name = name;
          f.load = loaded - t0;
          f.build = built - t0;
          f.firstStep = stepped - built;
          f.firstDraw = loaded - stepped;
          if (pass > 0) {
            peak[pass] = std::max(peak[pass], PeakMegabytes());
            continue;
          }
          std::vector<double> steps;
          steps.reserve(kBenchSteps);
          for (int i = 0; i < kBenchSteps; ++i) {
            double s = NowMs();
            h.Frame();
            steps.push_back(NowMs() - s);
          }
          f.step = SpreadOf(steps);
          DrawBench d = BenchDraw(h.engine(), kBenchFrames, o.width, o.height);
          f.draw = {d.medianMilliseconds, d.p99Milliseconds};
          f.calls = d.drawCalls;
          f.resident = ResidentMegabytes();
          levels.push_back(f);
          peak[0] = std::max(peak[0], PeakMegabytes());
        } catch (const std::exception& e) {
          std::printf("%s FAILED %s\n", name.c_str(), e.what());
          ++failures;
        }
      }
      Resources::UnloadUnused();
      residentAfter[pass] = ResidentMegabytes();
    }
    painter = MeasureMaskPainter(h, kPainterPaints);
    if (!painter.ok) ++failures;
  }

  // Per level, then the summary in the form of the table in docs/performance.md.
  std::printf("\n%-10s %8s %20s %9s %9s %9s %9s %6s %8s\n", "scene", "load ms", "(build/step/draw)", "step med",
              "step p99", "draw med", "draw p99", "calls", "mem MB");
  std::printf("%-10s %8s %20s %9s %9s %9.3f %9.3f %6d %8.1f\n", "bare-loop", "-", "-", "-", "-",
              bare.quads.medianMilliseconds, bare.quads.p99Milliseconds, bare.quads.drawCalls, bare.peakMb);
  std::printf("%-10s %8s %20s %9s %9s %9.3f %9.3f %6d %8s\n", "empty", "-", "-", "-", "-",
              bare.emptyScene.medianMilliseconds, bare.emptyScene.p99Milliseconds, bare.emptyScene.drawCalls, "-");
  for (const LevelFigures& f : levels) {
    char parts[48];
    std::snprintf(parts, sizeof parts, "%.0f/%.0f/%.0f", f.build, f.firstStep, f.firstDraw);
    std::printf("%-10s %8.1f %20s %9.4f %9.4f %9.3f %9.3f %6d %8.1f\n", f.name.c_str(), f.load, parts, f.step.median,
                f.step.p99, f.draw.median, f.draw.p99, f.calls, f.resident);
  }
  std::printf("still screen (%s waiting for a touch): %.1f%% of one core, %llu frames drawn in %.0f s\n",
              scenes.front().c_str(), still.waiting.cpuPercent, still.waiting.frames, kStillSeconds);
  std::printf("still screen (paused %s): %.1f%% of one core, %llu frames drawn in %.0f s\n", scenes.front().c_str(),
              still.paused.cpuPercent, still.paused.frames, kStillSeconds);
  std::printf("mask painter: %.3f ms a paint (median), %.3f ms (99th percentile), %d paints of a disc and its upload\n",
              painter.medianMs, painter.p99Ms, painter.paints);
  std::printf("still screen (home screen): %.1f%% of one core, %llu frames drawn in %.0f s\n", still.home.cpuPercent,
              still.home.frames, kStillSeconds);
  if (levels.empty()) return failures + 1;

  auto worst = [&](auto key) {
    return *std::max_element(levels.begin(), levels.end(), [&](auto& a, auto& b) { return key(a) < key(b); });
  };
  const LevelFigures& worstStep = worst([](const LevelFigures& f) { return f.step.p99; });
  const LevelFigures& worstDraw = worst([](const LevelFigures& f) { return f.draw.p99; });
  const LevelFigures& worstLoad = worst([](const LevelFigures& f) { return f.load; });
  std::vector<LevelFigures> byDraw = levels;
  std::sort(byDraw.begin(), byDraw.end(), [](auto& a, auto& b) { return a.draw.median < b.draw.median; });
  const LevelFigures& medianDraw = byDraw[byDraw.size() / 2];
  const double bareMs = bare.quads.medianMilliseconds;
  const double peakAll = *std::max_element(std::begin(peak), std::end(peak));
  const double growth = peak[kPasses - 1] - peak[0];
  const double bareSpritesMb = sprites.barePeakMb;
  const LevelFigures& biggest = worst([](const LevelFigures& f) { return f.resident; });

  std::printf("\n| figure | target | measured | |\n|---|---|---|---|\n");
  std::printf("| logic step, 99th percentile, worst level | %.1f ms | %.3f ms (%s) | %s |\n", kStepTargetMs,
              worstStep.step.p99, worstStep.name.c_str(), Verdict(worstStep.step.p99 <= kStepTargetMs));
  std::printf("| drawn frame, median level | %.1f x bare loop (%.2f ms) | %.2f ms = %.2f x (%s) | %s |\n",
              kDrawMedianTimes, bareMs, medianDraw.draw.median, medianDraw.draw.median / bareMs,
              medianDraw.name.c_str(), Verdict(medianDraw.draw.median <= kDrawMedianTimes * bareMs));
  std::printf(
      "| drawn frame, 99th percentile of the worst level | %.0f x bare loop (%.2f ms) | %.2f ms = %.2f x (%s) | %s |\n",
      kDrawWorstTimes, bareMs, worstDraw.draw.p99, worstDraw.draw.p99 / bareMs, worstDraw.name.c_str(),
      Verdict(worstDraw.draw.p99 <= kDrawWorstTimes * bareMs));
  std::printf("| level load, worst level | %.0f ms | %.1f ms (%s) | %s |\n", kLoadTargetMs, worstLoad.load,
              worstLoad.name.c_str(), Verdict(worstLoad.load <= kLoadTargetMs));
  std::printf("| process start to first frame | %.1f s | %.3f s | %s |\n", kStartTargetMs / 1000, startMs / 1000,
              Verdict(startMs <= kStartTargetMs));
  for (size_t k = 0; k < sprites.rows.size(); ++k) {
    const SpriteFigures::Row& r = sprites.rows[k];
    std::printf("| drawn frame, %d sprites, against the bare sprite loop (%.2f ms) | 1.0 x | %.2f ms = %.2f x | %s |\n",
                r.count, r.bareMs, r.engineMs, r.ratio, Verdict(r.ratio > 0 && r.ratio <= 1.0));
  }
  std::printf("| peak memory of a level | bare sprite loop + %.0f MB (%.0f + %.0f MB) | %.0f MB resident (%s) | %s |\n",
              kLevelMemoryAboveBareMb, bareSpritesMb, kLevelMemoryAboveBareMb, biggest.resident, biggest.name.c_str(),
              Verdict(biggest.resident <= bareSpritesMb + kLevelMemoryAboveBareMb));
  std::printf(
      "| peak memory over the campaign, %d passes | bare sprite loop + %.0f MB (%.0f + %.0f MB) | %.0f MB; pass %d "
      "%+.0f "
      "MB on pass 1 | %s |\n",
      kPasses, kMemoryAboveBareMb, bareSpritesMb, kMemoryAboveBareMb, peakAll, kPasses, growth,
      Verdict(peakAll <= bareSpritesMb + kMemoryAboveBareMb && growth <= 0.5));
  if (still.ok) {
    std::printf(
        "| processor use, %s waiting for a touch | %.0f%% of one core | %.1f%%, %llu frames drawn in %.0f s | %s |\n",
        scenes.front().c_str(), kStillLevelCpuPercent, still.waiting.cpuPercent, still.waiting.frames, kStillSeconds,
        Verdict(still.waiting.cpuPercent <= kStillLevelCpuPercent));
    std::printf("| processor use, %s paused | %.0f%% of one core | %.1f%%, %llu frames drawn in %.0f s | %s |\n",
                scenes.front().c_str(), kStillLevelCpuPercent, still.paused.cpuPercent, still.paused.frames,
                kStillSeconds, Verdict(still.paused.cpuPercent <= kStillLevelCpuPercent));
    std::printf(
        "| processor use on a still screen (home screen) | %.0f%% of one core | %.1f%%, %llu frames drawn in %.0f s | "
        "%s |\n",
        kStillCpuPercent, still.home.cpuPercent, still.home.frames, kStillSeconds,
        Verdict(still.home.cpuPercent <= kStillCpuPercent));
  }
  std::printf("\nresident after each pass:");
  for (double mb : residentAfter) std::printf(" %.0f MB", mb);
  std::printf("; peak by pass:");
  for (double mb : peak) std::printf(" %.0f MB", mb);
  std::printf("\n");
  return failures;
}

}  // namespace oj::playtest
