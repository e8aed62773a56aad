/*
 * Turns the command line into Options and gives the commands a shared way to walk scenes and
 * report on them. ParseOptions fills the scene list, ScenesFor widens an empty list to the full
 * set, and EachScene plays each entry and hands the outcome to ReportScene. ReportScene's 0 or 1
 * adds up to the failure count that EachScene returns.
 */
#include "tools/playtest/commands.h"

#include <cstdio>
#include <cstdlib>

#include "engine/content/scenes.h"
#include "engine/core/log.h"

namespace oj::playtest {

std::string Usage() {
  return "usage: playtest COMMAND [SCENE...] [--seed N] [--size WxH] [--content DIR] [--shots DIR] [--gestures N]\n"
         "       [--mutations N] [--plays N]\n"
         "       playtest bench --sprites [--size WxH]\n"
         "commands: validate, win, interrupt, leave, monkey, campaign, script FILE, pictures, hints, bench, mutate\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string* error) {
  Options o;
  // Writes through `error` unconditionally, so callers must pass a valid pointer.
  auto fail = [&](const std::string& m) {
    *error = m;
    return std::nullopt;
  };
  // One cursor serves the command, the script's file and the options, so the order in which they
  // are consumed matters.
  size_t i = 0;
  if (args.empty()) return fail("no command given");
  o.command = args[i++];
  static const char* kCommands[] = {"validate", "win",      "interrupt", "leave", "monkey", "campaign",
                                    "script",   "pictures", "hints",     "bench", "mutate"};
  bool known = false;
  for (const char* c : kCommands) known |= o.command == c;
  if (!known) return fail("unknown command '" + o.command + "'");
  if (o.command == "script") {
    if (i >= args.size()) return fail("script needs a FILE");
    o.scriptFile = args[i++];
  }
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves `i` onto the value it returns: with "--seed" at 1 and "7" at 2, `i` ends at 2 and the
    // loop's own increment goes on to 3.
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    if (a == "--seed") {
      auto v = value();
      char* end = nullptr;
      // An empty value has to be refused here, because strtoull would leave `end` on the
      // terminator and the check below would accept it as 0.
      if (!v || v->empty()) return fail("--seed needs a number");
      o.seed = std::strtoull(v->c_str(), &end, 10);
      // Parsing stops at the first character that isn't a digit, so "12x" leaves `end` on the x
      // and is refused.
      if (*end) return fail("--seed needs a number");
    } else if (a == "--size") {
      auto v = value();
      if (!v || std::sscanf(v->c_str(), "%dx%d", &o.width, &o.height) != 2 || o.width < 64 || o.height < 64)
        return fail("--size needs WxH, such as 540x960");
    } else if (a == "--gestures") {
      auto v = value();
      if (!v || std::sscanf(v->c_str(), "%d", &o.gestures) != 1 || o.gestures < 1)
        return fail("--gestures needs a count");
    } else if (a == "--mutations" || a == "--plays") {
      auto v = value();
      // Both counts share this branch; unlike --gestures, they may be 0.
      int& n = a == "--mutations" ? o.mutations : o.plays;
      if (!v || std::sscanf(v->c_str(), "%d", &n) != 1 || n < 0) return fail(a + " needs a count");
    } else if (a == "--sprites" && o.command == "bench") {
      // With any other command, --sprites falls through to the unknown option error.
      o.spritesOnly = true;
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
  // Special scenes come after the levels, which sets the order of play.
  for (auto& s : Scenes::SpecialScenes()) all.push_back(s);
  return all;
}

int ReportScene(const std::string& name, const std::string& problem) {
  std::printf("%s %s%s%s\n", name.c_str(), problem.empty() ? "ok" : "FAILED", problem.empty() ? "" : " ",
              problem.c_str());
  return problem.empty() ? 0 : 1;
}

int EachScene(const Options& o, const std::function<void(const std::string& scene)>& play) {
  int failures = 0;
  for (const std::string& name : ScenesFor(o)) {
    ConsoleCapture capture;
    std::string problem;
    try {
      play(name);
    } catch (const std::exception& e) {
      problem = e.what();
    }
    // A thrown problem takes precedence over logged errors, and of those only the first is
    // reported.
    if (problem.empty() && !capture.Errors().empty()) problem = "error logged: " + capture.Errors().front();
    failures += ReportScene(name, problem);
  }
  return failures;
}

}  // namespace oj::playtest
