/*
 * Supplies random numbers, the countdown text and UTC date arithmetic, and owns the two app-wide
 * events. Time and random numbers come from the current engine when there is one; without it the
 * system clock, a random seed or, for floats, the lower bound stands in. DateText and ParseDate
 * convert in opposite directions between seconds and the stored text, and the elapsed-time and
 * new-day checks are built on them.
 */
#include "game/shell/module.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <random>

#include "engine/core/engine.h"

namespace oj {

namespace {

std::mt19937& SharedGenerator() {
  // Seeded once from the engine's source when there is one, so a seeded run replays.
  static std::mt19937 gen(Engine::HasCurrent() ? static_cast<unsigned>(Engine::Current().random().generator()())
                                               : std::random_device{}());
  return gen;
}

double NowSeconds() {
  return Engine::HasCurrent() ? Engine::Current().clock().Now() : static_cast<double>(std::time(nullptr));
}

}  // namespace

float Module::EasyRandom(float min, float max) {
  if (!Engine::HasCurrent()) return min;
  return Engine::Current().random().Range(min, max);
}

int Module::EasyRandom(int min, int max) {
  if (max <= min) return min;
  // The distribution includes both ends, hence max - 1: a call with 0 and 3 draws 0, 1 or 2.
  std::uniform_int_distribution<int> d(min, max - 1);
  return d(SharedGenerator());
}

std::string Module::SecondCustomToTime(int second) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d", second / 60, second % 60);
  return buf;
}

std::string Module::DateText(double unixSeconds) {
  std::time_t t = static_cast<std::time_t>(std::floor(unixSeconds));
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

std::string Module::NowText() { return DateText(NowSeconds()); }

std::optional<double> Module::ParseDate(const std::string& text) {
  int y, mo, d, h, mi, s;
  char z = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &z) != 7 || z != 'Z')
    return std::nullopt;
  // A second of 60 passes as a leap second, and timegm carries it into the next minute.
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60) return std::nullopt;
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  return static_cast<double>(timegm(&tm));
}

int Module::GetTimeTotalSecond(const std::string& lastTime, const std::string& nextTime) {
  auto a = ParseDate(lastTime), b = ParseDate(nextTime);
  if (!a || !b) return 0;
  return static_cast<int>(std::trunc(*b - *a));
}

bool Module::CheckNewDay(const std::string& time) {
  auto t = ParseDate(time);
  if (!t) return true;
  // The first ten characters are the YYYY-MM-DD part, so 23:59:59 and the second after it count as
  // different days.
  return DateText(*t).substr(0, 10) != NowText().substr(0, 10);
}

NoParamEvent& Module::Event_MusicAction() {
  static NoParamEvent e;
  return e;
}

NoParamEvent& Module::Event_SoundAction() {
  static NoParamEvent e;
  return e;
}

}  // namespace oj
