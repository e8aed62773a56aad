/*
 * Turns the argument list into start settings, or into a message with an exit code. Parsing runs
 * left to right and stops at the first mistake or at --help, so later arguments are not looked at.
 * A repeated option overrides the earlier one.
 */
#include "app/options.h"

#include <charconv>

namespace oj {

namespace {

constexpr int kMinSide = 64;  // logical pixels; smaller windows cannot show the game
constexpr int kMaxSide = 16384;

bool ParseSide(std::string_view text, int& out) {
  if (text.empty()) return false;
  // from_chars skips no leading spaces and reports overflow through ec; comparing end with the end
  // of the text rejects trailing characters, as in "540px".
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && out >= kMinSide && out <= kMaxSide;
}

bool ParseSize(const std::string& text, int& width, int& height) {
  // "800x600" splits at index 3. In "800x600x2" the height text is "600x2", which ParseSide
  // refuses.
  auto x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  std::string_view all(text);
  return ParseSide(all.substr(0, x), width) && ParseSide(all.substr(x + 1), height);
}

}  // namespace

const char* const kUsage =
    "usage: oddjobs [--data-dir DIR] [--size WxH] [--scene NAME] [--help]\n"
    "  --data-dir DIR  keep saves and settings in DIR (default: the per-user data folder)\n"
    "  --size WxH      window size in logical pixels (default 540x960)\n"
    "  --scene NAME    start in this scene (\"Level7\", \"SPCLV1\" ...)\n"
    "  --help          show this text\n";

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  auto fail = [&](const std::string& why) {
    parsed.exitCode = 2;
    parsed.message = "oddjobs: " + why + "\n" + kUsage;
    return parsed;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      parsed.exitCode = 0;
      parsed.message = kUsage;
      return parsed;
    }
    bool takesValue = a == "--data-dir" || a == "--size" || a == "--scene";
    if (!takesValue) return fail("unknown option " + a);
    if (i + 1 >= args.size()) return fail(a + " needs a value");
    // The next argument is taken as the value whatever it looks like: "--scene --help" asks for a
    // scene named "--help".
    const std::string& value = args[++i];
    if (a == "--data-dir") {
      if (value.empty()) return fail("--data-dir needs a folder");
      parsed.options.dataDir = value;
    } else if (a == "--size") {
      if (!ParseSize(value, parsed.options.width, parsed.options.height))
        return fail("--size takes WxH with sides from " + std::to_string(kMinSide) + " to " + std::to_string(kMaxSide) +
                    ", not " + value);
    } else {
      if (value.empty()) return fail("--scene needs a name");
      parsed.options.scene = value;
    }
  }
  return parsed;
}

}  // namespace oj
