#pragma once
// Keyframe curves and timed events, shared by the animator's clips and the skeletons'
// animations. Keys are read from content as [time, value] pairs in increasing time.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/math.h"
#include "engine/core/reflect.h"

namespace oj {

OJ_ENUM(Interpolation, Linear, Step, Smooth)

// One to four float channels (a rotation, a position, a colour) keyed over time.
class Curve {
 public:
  static constexpr int kMaxChannels = 4;
  using Value = std::array<float, kMaxChannels>;

  Curve() = default;
  explicit Curve(int channels) : channels_(channels) {}

  void Add(float time, const Value& v) {
    times_.push_back(time);
    values_.push_back(v);
  }
  Value Evaluate(float time) const;
  int channels() const { return channels_; }
  bool empty() const { return times_.empty(); }
  float lastTime() const { return times_.empty() ? 0 : times_.back(); }
  Interpolation interpolation = Interpolation::Linear;

 private:
  int channels_ = 1;
  std::vector<float> times_;
  std::vector<Value> values_;
};

// A value that changes by jumps (active, a sprite, an attachment).
template <class T>
class StepCurve {
 public:
  void Add(float time, T v) {
    times_.push_back(time);
    values_.push_back(std::move(v));
  }
  // The value of the last key at or before `time` (the first key before any).
  T Evaluate(float time) const {
    size_t i = 0;
    while (i + 1 < times_.size() && times_[i + 1] <= time) ++i;
    return values_[i];
  }
  bool empty() const { return times_.empty(); }
  float lastTime() const { return times_.empty() ? 0 : times_.back(); }

 private:
  std::vector<float> times_;
  std::vector<T> values_;
};

// Reads `keys: [[t, v], ...]` where each v has `channels` numbers (a number or a list).
Curve ReadCurve(const DataNode& keys, int channels);
// Reads a colour key value ("#rrggbb[aa]" or [r, g, b, a]).
Color ReadColorValue(const DataNode& n);
// The time of a [time, value] key, checked to increase.
float ReadKeyTime(const DataNode& key, float previous);

// Calls `fire(i)` for every event time (seconds into a pass of `length`) that the play head
// passes going from `from` to `to` (seconds since the first pass began, from < to). Each event
// fires exactly once per pass, also when a step skips past it or wraps round a loop; an event
// at 0 fires when a pass begins (pass `from` as a negative number to include the first one).
// Stops early when `fire` returns false.
void ForEachEventCrossed(const std::vector<float>& times, float length, bool loop, double from, double to,
                         const std::function<bool(size_t)>& fire);

}  // namespace oj
