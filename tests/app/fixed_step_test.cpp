#include "app/fixed_step.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace oj {
namespace {

constexpr std::int64_t kSecond = 1'000'000'000;

TEST(FixedStepClock, StepsFollowRealTimeWithoutDrift) {
  struct Case {
    std::int64_t frameNs;  // real time per frame
    int frames;
    int steps;  // steps expected in total
  };
  const Case cases[] = {
      {kSecond / 60, 60 * 60, 60 * 60},    // a 60 Hz display for a minute (frame time rounded down)
      {16'666'667, 60 * 60 * 10, 36'000},  // rounded up, for ten minutes
      {kSecond / 144, 144 * 30, 60 * 30},  // a fast display: most frames run no step
      {kSecond / 30, 30 * 30, 60 * 30},    // a slow one: two steps a frame
      {kSecond / 45, 45 * 30, 60 * 30},    // uneven: one or two
      {kSecond / 60 - 1, 1, 0},            // just short of a step
      {0, 100, 0},
  };
  for (const Case& c : cases) {
    FixedStepClock clock;
    std::int64_t total = 0;
    int most = 0;
    for (int i = 0; i < c.frames; ++i) {
      int n = clock.Advance(c.frameNs);
      total += n;
      most = std::max(most, n);
    }
    // Frame times that do not divide a second exactly may leave the last step a hair short.
    EXPECT_NEAR(static_cast<double>(total), c.steps, 1.0) << c.frameNs << " ns frames";
    EXPECT_LE(most, 2 + (c.frameNs * 60 / kSecond)) << c.frameNs;
  }
}

TEST(FixedStepClock, CatchUpIsCapped) {
  FixedStepClock clock;
  EXPECT_EQ(clock.Advance(2 * kSecond), FixedStepClock::kMaxStepsPerFrame);
  // The dropped time does not come back on the next frames.
  EXPECT_EQ(clock.Advance(kSecond / 60), 1);
  EXPECT_EQ(clock.Advance(-kSecond), 0);  // a clock that went backwards adds nothing
  EXPECT_EQ(clock.Advance(INT64_MAX), FixedStepClock::kMaxStepsPerFrame);
}

TEST(FixedStepClock, TimeToNextStep) {
  FixedStepClock clock;
  EXPECT_EQ(clock.NanosecondsToNextStep(), 16'666'667);
  EXPECT_EQ(clock.Advance(10'000'000), 0);
  EXPECT_EQ(clock.NanosecondsToNextStep(), 6'666'667);
  EXPECT_EQ(clock.Advance(clock.NanosecondsToNextStep()), 1);
  EXPECT_GE(clock.NanosecondsToNextStep(), 16'666'666);
  clock.Advance(10'000'000);
  clock.Reset();
  EXPECT_EQ(clock.NanosecondsToNextStep(), 16'666'667);
}

}  // namespace
}  // namespace oj
