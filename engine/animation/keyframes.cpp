/*
 * Reads keyframes from content, samples curves between them and finds the timed events that a step
 * of the play head crosses. ReadCurve sends each key through ReadKeyTime, which keeps the times in
 * ascending order; Evaluate depends on that order for its binary search. Event crossing is
 * separate from curves and works on plain times in seconds.
 */
#include "engine/animation/keyframes.h"

#include <algorithm>
#include <cmath>

namespace oj {

Curve::Value Curve::Evaluate(float time) const {
  if (times_.empty()) return {};
  if (time <= times_.front()) return values_.front();
  if (time >= times_.back()) return values_.back();
  // The two returns above leave time strictly between the first and last key, so both i and i + 1
  // exist. With keys at 0, 1 and 2, time 1.5 finds the key at 2 and steps back to i = 1. Where two
  // inner keys share a time, the later one wins, which makes a jump.
  size_t i = static_cast<size_t>(std::upper_bound(times_.begin(), times_.end(), time) - times_.begin()) - 1;
  if (interpolation == Interpolation::Step) return values_[i];
  float span = times_[i + 1] - times_[i];
  float f = span > 0 ? (time - times_[i]) / span : 1;
  // A quarter of the way, f = 0.25 becomes 0.0625 * 2.5 = 0.156.
  if (interpolation == Interpolation::Smooth) f = f * f * (3 - 2 * f);  // eases in and out of each key
  Value out{};
  for (int c = 0; c < channels_; ++c) out[c] = values_[i][c] + (values_[i + 1][c] - values_[i][c]) * f;
  return out;
}

float ReadKeyTime(const DataNode& key, float previous) {
  if (!key.IsSequence() || key.items.size() != 2) ThrowBadValue(key, "a key [time, value]");
  float t = ParseFloat(key.items[0]);
  // Equal times pass, so two keys may stand at the same moment.
  if (t < 0 || t < previous) throw ContentError(key.items[0], "key times must not go back");
  return t;
}

Color ReadColorValue(const DataNode& n) {
  Color c;
  if (n.IsScalar() && ParseColor(n.scalar.c_str(), &c)) return c;
  if (n.IsSequence() && (n.items.size() == 3 || n.items.size() == 4)) {
    c.r = ParseFloat(n.items[0]);
    c.g = ParseFloat(n.items[1]);
    c.b = ParseFloat(n.items[2]);
    c.a = n.items.size() == 4 ? ParseFloat(n.items[3]) : 1;
    return c;
  }
  ThrowBadValue(n, "a colour (\"#rrggbb\" or [r, g, b, a])");
}

Curve ReadCurve(const DataNode& keys, int channels) {
  if (!keys.IsSequence() || keys.items.empty()) ThrowBadValue(keys, "a list of keys [time, value]");
  Curve curve(channels);
  float last = 0;
  for (const DataNode& k : keys.items) {
    last = ReadKeyTime(k, last);
    const DataNode& v = k.items[1];
    Curve::Value value{};
    if (v.IsScalar() && channels == 1) {
      value[0] = ParseFloat(v);
    } else if (v.IsSequence() && static_cast<int>(v.items.size()) >= 1 &&
               static_cast<int>(v.items.size()) <= channels) {
      // A list shorter than the channel count leaves the rest at 0: [1, 2] for three channels
      // reads as 1, 2, 0.
      for (size_t c = 0; c < v.items.size(); ++c) value[c] = ParseFloat(v.items[c]);
    } else {
      ThrowBadValue(v, channels == 1 ? "a number" : "a list of numbers");
    }
    curve.Add(last, value);
  }
  return curve;
}

void ForEachEventCrossed(const std::vector<float>& times, float length, bool loop, double from, double to,
                         const std::function<bool(size_t)>& fire) {
  if (times.empty() || to <= from) return;
  if (!loop || length <= 0) {
    // One pass: the play head stops at the end, so nothing past it fires.
    const double end = length > 0 ? length : 0;
    for (size_t i = 0; i < times.size(); ++i) {
      // An event keyed past the end is pulled back to it: with length 1.5, a time of 2 is due at
      // 1.5.
      const double t = std::min<double>(times[i], end);
      if (t > from && t <= to && !fire(i)) return;
    }
    return;
  }
  // Looping: event i of pass k stands at k * length + times[i].
  constexpr double kMaxPasses = 1000;  // a frame never needs more; guards against a tiny length
  const double firstPass = std::floor(std::max(from, 0.0) / length);
  const double lastPass = std::min(std::floor(to / length), firstPass + kMaxPasses);
  // Starting a pass early covers rounding in the division; events already passed are dropped by t
  // > from. With length 1, an event at 0.25 and a step from 0.9 to 1.3, pass 0 gives 0.25, which
  // is behind, and pass 1 gives 1.25, which fires. Excluding from and including to keeps
  // back-to-back steps from firing an event twice.
  for (double k = firstPass - 1; k <= lastPass; ++k) {
    if (k < 0) continue;
    for (size_t i = 0; i < times.size(); ++i) {
      const double t = k * length + std::min<double>(times[i], length);
      if (t > from && t <= to && !fire(i)) return;
    }
  }
}

}  // namespace oj
