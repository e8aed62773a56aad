/*
 * Answers small questions about lists, text and calendar days from its arguments or the local
 * clock, and keeps no state between calls.
 */
#include "kernel/sdk_extensions.h"

#include <cctype>
#include <chrono>
#include <ctime>
#include <stdexcept>
#include <unordered_set>

namespace oj {

bool SdkExtenstions::HasDuplicate(const std::vector<int>& list) {
  std::unordered_set<int> seen;
  for (int v : list)
    if (!seen.insert(v).second) return true;
  return false;
}

std::string SdkExtenstions::LowercaseFirstLetter(const std::string& text) {
  if (text.empty()) throw std::invalid_argument("LowercaseFirstLetter of an empty text");
  std::string out = text;
  // The cast matters because tolower is undefined for negative char values.
  out[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[0])));
  return out;
}

long long SdkExtenstions::GetEpochDate(double secondsSinceEpoch) {
  return static_cast<long long>(secondsSinceEpoch / 86400.0);  // truncates toward zero
}

long long SdkExtenstions::GetEpochDate(int x, int y, int z) {
  using namespace std::chrono;
  // sys_days counts days from 1970-01-01, so (2, 1, 1970) gives 1.
  return sys_days{year{z} / month{static_cast<unsigned>(y)} / day{static_cast<unsigned>(x)}}.time_since_epoch().count();
}

long long SdkExtenstions::GetEpochDate() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_mon starts at 0 and tm_year at 1900, hence the offsets. Using the local date makes the day
  // change at local midnight.
  return GetEpochDate(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
}

}  // namespace oj
