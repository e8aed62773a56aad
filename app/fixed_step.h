#pragma once
// Turns the real time that passes between frames into whole logic steps of 1/60 s. Time is kept
// in exact integer units of 1/60 ns, so no rounding drift builds up however long the game runs.
// When the game falls far behind (a stall, a debugger), the extra steps are dropped instead of
// being run in a burst.
#include <cstdint>

namespace oj {

class FixedStepClock {
 public:
  static constexpr int kStepsPerSecond = 60;
  // At most this many steps run for one frame; more time than that is dropped.
  static constexpr int kMaxStepsPerFrame = 5;

  // Adds the real time that passed (nanoseconds) and returns how many steps are due now.
  int Advance(std::int64_t elapsedNanoseconds);
  // Nanoseconds until the next step is due, at least 1.
  std::int64_t NanosecondsToNextStep() const;
  // Forgets the time stored towards the next step (after a pause).
  void Reset() { stored_ = 0; }

 private:
  // One step in stored units: 1 s / 60 = 1e9 / 60 ns = 1e9 units of 1/60 ns.
  static constexpr std::int64_t kStep = 1'000'000'000;
  std::int64_t stored_ = 0;  // units of 1/60 ns, always below kStep between calls
};

}  // namespace oj
