#include "tools/playtest/commands.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "engine/content/scene_loader.h"
#include "engine/content/scenes.h"
#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "tools/playtest/harness.h"

namespace oj::playtest {

std::string Usage() {
  return "usage: playtest COMMAND [SCENE...] [--seed N] [--size WxH] [--content DIR] [--shots DIR] [--gestures N]\n"
         "commands: validate, win, interrupt, monkey, campaign, script FILE, pictures, hints, bench\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string* error) {
  Options o;
  auto fail = [&](const std::string& m) {
    *error = m;
    return std::nullopt;
  };
  size_t i = 0;
  if (args.empty()) return fail("no command given");
  o.command = args[i++];
  static const char* kCommands[] = {"validate", "win",      "interrupt", "monkey", "campaign",
                                    "script",   "pictures", "hints",     "bench"};
  bool known = false;
  for (const char* c : kCommands) known |= o.command == c;
  if (!known) return fail("unknown command '" + o.command + "'");
  if (o.command == "script") {
    if (i >= args.size()) return fail("script needs a FILE");
    o.scriptFile = args[i++];
  }
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    if (a == "--seed") {
      auto v = value();
      char* end = nullptr;
      if (!v || v->empty()) return fail("--seed needs a number");
      o.seed = std::strtoull(v->c_str(), &end, 10);
      if (*end) return fail("--seed needs a number");
    } else if (a == "--size") {
      auto v = value();
      if (!v || std::sscanf(v->c_str(), "%dx%d", &o.width, &o.height) != 2 || o.width < 64 || o.height < 64)
        return fail("--size needs WxH, such as 540x960");
    } else if (a == "--gestures") {
      auto v = value();
      if (!v || std::sscanf(v->c_str(), "%d", &o.gestures) != 1 || o.gestures < 1)
        return fail("--gestures needs a count");
    } else if (a == "--content") {
      auto v = value();
      if (!v) return fail("--content needs a folder");
      o.content = *v;
    } else if (a == "--shots") {
      auto v = value();
      if (!v) return fail("--shots needs a folder");
      o.shots = *v;
    } else if (!a.empty() && a[0] == '-') {
      return fail("unknown option '" + a + "'");
    } else {
      o.scenes.push_back(a);
    }
  }
  return o;
}

std::vector<std::string> ScenesFor(const Options& o) {
  if (!o.scenes.empty()) return o.scenes;
  auto all = Scenes::LevelScenes();
  for (auto& s : Scenes::SpecialScenes()) all.push_back(s);
  return all;
}

int Validate(const Options& o) {
  int failures = 0;
  for (const std::string& name : ScenesFor(o)) {
    ConsoleCapture capture;
    std::string problem;
    try {
      Engine engine(EngineOptions{o.seed ? o.seed : 1});
      engine.system<Scenes>().LoadNow(name);
    } catch (const std::exception& e) {
      problem = e.what();
    }
    if (problem.empty() && !capture.Errors().empty()) problem = capture.Errors().front();
    if (problem.empty()) {
      std::printf("%s ok\n", name.c_str());
    } else {
      std::printf("%s FAILED %s\n", name.c_str(), problem.c_str());
      ++failures;
    }
  }
  return failures;
}

}  // namespace oj::playtest

namespace oj::playtest {

namespace {
// The scene a fresh start of the game opens.
constexpr const char* kFirstScene = "Start";
}  // namespace

int Script(const Options& o) {
  std::string scene = o.scenes.empty() ? kFirstScene : o.scenes.front();
  ConsoleCapture capture;
  std::string problem;
  try {
    auto steps = LoadSteps(o.scriptFile);
    Harness h(o, scene);
    Player player(h, PlayerOptions{.aimError = o.seed ? 0.15f : 0.0f, .seed = static_cast<unsigned>(o.seed)});
    for (const Step& s : steps) {
      player.Play(s);
      if (!capture.Errors().empty()) break;
    }
  } catch (const std::exception& e) {
    problem = e.what();
  }
  if (problem.empty() && !capture.Errors().empty()) problem = "error logged: " + capture.Errors().front();
  std::printf("%s %s%s%s\n", scene.c_str(), problem.empty() ? "ok" : "FAILED", problem.empty() ? "" : " ",
              problem.c_str());
  return problem.empty() ? 0 : 1;
}

}  // namespace oj::playtest

namespace oj::playtest {

namespace {
constexpr int kSettleSeconds = 6;  // start-up, splash and wipe before the first gesture
}  // namespace

int Monkey(const Options& o) {
  int failures = 0;
  for (const std::string& name : ScenesFor(o)) {
    ConsoleCapture capture;
    std::string problem;
    try {
      // Through the game's own start-up, so that the HUD and its popups take part.
      Harness h(o, name, Harness::Start::ThroughTheGame);
      for (int i = 0; i < kSettleSeconds * 60; ++i) h.Frame();
      std::mt19937 rng(static_cast<unsigned>(o.seed ? o.seed : 1));
      // The whole screen, HUD and banner strip included.
      Box all = h.Playable();
      all.min.y -= Harness::kBannerHeight;
      all.max.y += Harness::kHudHeight;
      std::uniform_real_distribution<float> x(all.min.x, all.max.x), y(all.min.y, all.max.y), coin(0, 1);
      auto settle = [&](int frames) {
        for (int i = 0; i < frames; ++i) h.Frame();
      };
      for (int g = 0; g < o.gestures && capture.Errors().empty(); ++g) {
        Vec2 a{x(rng), y(rng)};
        h.SetPointer(false, a);
        settle(1);
        h.SetPointer(true, a);
        settle(2);
        if (coin(rng) < 0.5f) {  // a drag at no more than 25 units a second
          Vec2 b{x(rng), y(rng)};
          int frames = std::max(2, static_cast<int>(glm::length(b - a) / (25.0f / 60.0f)));
          for (int i = 1; i <= frames; ++i) {
            h.SetPointer(true, a + (b - a) * (static_cast<float>(i) / frames));
            settle(1);
          }
          a = b;
        }
        h.SetPointer(false, a);
        settle(1 + static_cast<int>(coin(rng) * 20));
      }
    } catch (const std::exception& e) {
      problem = e.what();
    }
    if (problem.empty() && !capture.Errors().empty()) problem = "error logged: " + capture.Errors().front();
    std::printf("%s %s%s%s\n", name.c_str(), problem.empty() ? "ok" : "FAILED", problem.empty() ? "" : " ",
                problem.c_str());
    failures += problem.empty() ? 0 : 1;
  }
  return failures;
}

}  // namespace oj::playtest
