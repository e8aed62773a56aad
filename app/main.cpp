/*
 * Parses the command line, then either prints the parser's message and exits with its code or
 * starts the game.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/options.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  oj::ParsedOptions parsed = oj::ParseOptions(args);
  if (parsed.exitCode >= 0) {
    std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
    return parsed.exitCode;
  }
  return oj::RunGame(parsed.options, argv[0]);
}
