#pragma once
// Small static helpers of the publisher layer.
#include <string>
#include <vector>

namespace oj {

struct SdkExtenstions {
  // True when any two entries are equal.
  static bool HasDuplicate(const std::vector<int>& list);
  // The text with its first character in lower case; the text must not be empty.
  static std::string LowercaseFirstLetter(const std::string& text);
  // Whole days from 1970-01-01 00:00 to the date-time (seconds since then, UTC), toward zero.
  static long long GetEpochDate(double secondsSinceEpoch);
  // Whole days from 1970-01-01 to day x of month y of year z at midnight.
  static long long GetEpochDate(int x, int y, int z);
  // Today's local date.
  static long long GetEpochDate();
  // Marks an edited asset as changed in the authoring tool; nothing in the running game.
  static void SetDirty(const void*) {}
};

}  // namespace oj
