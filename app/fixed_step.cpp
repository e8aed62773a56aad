#include "app/fixed_step.h"

#include <algorithm>

namespace oj {

int FixedStepClock::Advance(std::int64_t elapsedNanoseconds) {
  // Anything beyond the cap would be dropped anyway; clamping first also keeps the products
  // far from overflowing.
  constexpr std::int64_t kMaxElapsed = (kMaxStepsPerFrame + 1) * (1'000'000'000 / kStepsPerSecond + 1);
  std::int64_t elapsed = std::clamp<std::int64_t>(elapsedNanoseconds, 0, kMaxElapsed);
  stored_ += elapsed * kStepsPerSecond;
  std::int64_t due = stored_ / kStep;
  stored_ -= due * kStep;
  return static_cast<int>(std::min<std::int64_t>(due, kMaxStepsPerFrame));
}

std::int64_t FixedStepClock::NanosecondsToNextStep() const {
  std::int64_t units = kStep - stored_;
  return std::max<std::int64_t>(1, (units + kStepsPerSecond - 1) / kStepsPerSecond);
}

}  // namespace oj
