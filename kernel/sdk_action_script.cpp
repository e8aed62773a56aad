/*
 * Plays a scale curve on an object frame by frame, starting from the curve's value at time 0.
 */
#include "kernel/sdk_action_script.h"

namespace oj {

Routine ActionScriptScaleIn::ScaleIn() {
  float c = curve.Evaluate(0);
  transform().SetLocalScale({c, c, c});
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += time().unscaledDelta;
    co_await NextFrame();
    c = curve.Evaluate(elapsed / duration);
    transform().SetLocalScale({c, c, c});
  }
}

}  // namespace oj
