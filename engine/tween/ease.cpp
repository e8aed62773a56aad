/*
 * Maps a tween's progress to an eased fraction, exactly 0 at or before the start and 1 at or after
 * the end. The back and elastic curves leave that range on the way.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace oj {

namespace {
constexpr float kBack = 1.70158f;             // overshoot of the back curves (about 10 %)
constexpr float kBackInOut = kBack * 1.525f;  // the same overshoot spread over both halves
constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas of equal curvature, each shifted to its own low point and raised so that
// neighbours meet at 1: at t = 1 / 2.75 the first ends at 1 and the second starts at 0.25 + 0.75.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  // Makes the end exact: the elastic formula alone would give about 1.0005 at t = 1.
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4 * t * t * t;
      float u = 2 * t - 2;
      return 0.5f * u * u * u + 1;
    }
    case Ease::InBack:
      // Negative until t passes kBack / (kBack + 1), about 0.63.
      return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: {
      float u = t - 1;
      return u * u * ((kBack + 1) * u + kBack) + 1;
    }
    case Ease::InOutBack: {
      float u = t * 2;
      if (u < 1) return 0.5f * (u * u * ((kBackInOut + 1) * u - kBackInOut));
      u -= 2;
      return 0.5f * (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2);
    }
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::OutElastic: {
      constexpr float period = 0.3f;  // fraction of the tween per swing
      // The quarter-period shift puts the sine at -1 for t = 0, so the curve starts from 0.
      return std::pow(2.0f, -10 * t) * std::sin((t - period / 4) * (2 * kPi) / period) + 1;
    }
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPi * t) - 1);
  }
  // Reached only by a value that no case lists, which then runs linearly.
  return t;
}

}  // namespace oj
