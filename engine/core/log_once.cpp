/*
 * Remembers each warning text already given in a process-wide set, so that repeats are dropped
 * until the set is cleared.
 */
#include "engine/core/log_once.h"

#include <set>
#include <string>

#include "engine/core/log.h"
#include "platform/log_hook.h"

namespace oj {
namespace {

// The transparent comparison lets a string_view be looked up without building a string.
std::set<std::string, std::less<>>& Given() {
  static std::set<std::string, std::less<>> given;
  return given;
}

}  // namespace

void LogWarningOnce(std::string_view text) {
  auto& given = Given();
  if (given.find(text) != given.end()) return;
  given.emplace(text);
  LogWarning(text);
}

void ForgetWarningsGivenOnce() {
  Given().clear();
  platform::ForgetReportsGivenOnce();
}

}  // namespace oj
