// `monkey`: random taps and drags anywhere on the screen, HUD and popups included.
#include <algorithm>
#include <random>
#include <string>

#include "engine/core/log.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/harness.h"

namespace oj::playtest {

namespace {
constexpr int kSettleSeconds = 6;  // start-up, splash and wipe before the first gesture
}  // namespace

int Monkey(const Options& o) {
  return EachScene(o, [&o](const std::string& name) {
    ConsoleCapture capture;  // the gestures stop at the first error
    // Through the game's own start-up, so that the HUD and its popups take part.
    Harness h(o, name, Harness::Start::ThroughTheGame);
    for (int i = 0; i < kSettleSeconds * 60; ++i) h.Frame();
    std::mt19937 rng(static_cast<unsigned>(o.seed ? o.seed : 1));
    // The whole screen, HUD and banner strip included.
    Box all = h.Playable();
    all.min.y -= Harness::kBannerHeight;
    all.max.y += Harness::kHudHeight;
    std::uniform_real_distribution<float> x(all.min.x, all.max.x), y(all.min.y, all.max.y), coin(0, 1);
    auto settle = [&](int frames) {
      for (int i = 0; i < frames; ++i) h.Frame();
    };
    for (int g = 0; g < o.gestures && capture.Errors().empty(); ++g) {
      Vec2 a{x(rng), y(rng)};
      h.SetPointer(false, a);
      settle(1);
      h.SetPointer(true, a);
      settle(2);
      if (coin(rng) < 0.5f) {  // a drag at no more than 25 units a second
        Vec2 b{x(rng), y(rng)};
        int frames = std::max(2, static_cast<int>(glm::length(b - a) / (25.0f / 60.0f)));
        for (int i = 1; i <= frames; ++i) {
          h.SetPointer(true, a + (b - a) * (static_cast<float>(i) / frames));
          settle(1);
        }
        a = b;
      }
      h.SetPointer(false, a);
      settle(1 + static_cast<int>(coin(rng) * 20));
    }
  });
}

}  // namespace oj::playtest
