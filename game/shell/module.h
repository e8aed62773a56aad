#pragma once
// Small helpers the whole game uses: vector builders, random numbers, the countdown's "mm:ss"
// text, date arithmetic on stored date texts, and the app-wide music and sound change events.
//
// Dates are stored as one locale-independent UTC text, "YYYY-MM-DDTHH:MM:SSZ", written and read
// only here, so a change of language or region never breaks them.
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace oj {

using NoParamEvent = Signal<>;

class Module {
 public:
  static Vec2 ReturnVector2(float x, float y) { return {x, y}; }
  static Vec3 ReturnVector3(float x, float y, float z) { return {x, y, z}; }

  // Uniform in [min, max], both ends included (the engine's random source).
  static float EasyRandom(float min, float max);
  // An integer n with min <= n < max; min when min equals max.
  static int EasyRandom(int min, int max);

  // "mm:ss" with at least two digits each: 75 gives 01:15, 3600 gives 60:00.
  static std::string SecondCustomToTime(int second);

  // The current UTC time as the game's date text.
  static std::string NowText();
  static std::string DateText(double unixSeconds);
  // Seconds since the Unix epoch, or nothing when the text is not a date the game wrote.
  static std::optional<double> ParseDate(const std::string& text);
  // NextTime - LastTime in whole seconds (truncated toward zero); 0 when either is unreadable.
  static int GetTimeTotalSecond(const std::string& lastTime, const std::string& nextTime);
  // True when the text is empty or unreadable, or names another UTC day than today.
  static bool CheckNewDay(const std::string& time);
  // Every screen counts as a long screen.
  static bool CheckLongScreen() { return true; }

  static NoParamEvent& Event_MusicAction();
  static NoParamEvent& Event_SoundAction();
  static void Action_EventMusicAction() { Event_MusicAction().Raise(); }
  static void Action_EventSoundAction() { Event_SoundAction().Raise(); }
};

}  // namespace oj
