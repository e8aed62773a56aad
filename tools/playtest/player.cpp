/*
 * Turns walkthrough steps into pointer positions fed to a `Driver` one frame at a time. `Play`
 * picks the gesture, `Aim` waits for an object to be drawn and chooses a point on it, and `Press`,
 * `MoveTo` and `Release` carry the pointer there. They share `pointer_` and `down_`, which reach
 * the game only through `Frame`, so a change to either has no effect until a frame runs. A step
 * that cannot be done throws `StepFailed`, leaving the pointer as it was.
 */
#include "tools/playtest/player.h"

#include <algorithm>
#include <cmath>

namespace oj::playtest {

namespace {
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSettleFrames = 3;  // frames held still after a press and before a release
constexpr float kRubRowSpacing = 0.35f;

Vec2 ClampInto(Vec2 p, const Box& b) { return {std::clamp(p.x, b.min.x, b.max.x), std::clamp(p.y, b.min.y, b.max.y)}; }
}  // namespace

Player::Player(Driver& driver, PlayerOptions options) : driver_(driver), options_(options), random_(options.seed) {}

void Player::Frame() {
  driver_.SetPointer(down_, pointer_);
  driver_.Frame();
  ++frames_;
  if (afterFrame) afterFrame();
}

// Looks before it spends a frame, so an object already drawn costs no game time. While it waits,
// the pointer keeps its state: a finger that is down stays down.
Box Player::WaitDrawn(const std::string& path, const Step& step) {
  int limit = static_cast<int>(options_.appearTimeout / kFrame);
  for (int i = 0; i <= limit; ++i) {
    if (auto b = driver_.Drawn(path)) return *b;
    Frame();
  }
  throw StepFailed(step.where + ": " + step.Describe() + ": '" + path + "' is not drawn");
}

Vec2 Player::Aim(const std::string& path, const Step& step) {
  Box b = WaitDrawn(path, step);
  Vec2 p = b.Center();
  if (options_.aimError > 0) {
    std::uniform_real_distribution<float> angle(0, 6.2831853f), radius(0, options_.aimError);
    float a = angle(random_), r = radius(random_);
    // Stay on what is drawn: never aim outside the object's own box.
    p = ClampInto(p + Vec2(std::cos(a), std::sin(a)) * r, b);
  }
  Box playable = driver_.PlayableFor(path);
  Vec2 q = ClampInto(p, playable);
  // Being pushed by the clamp is fine while the point still lies on the object. With a box from x
  // -1 to 1 and a playable part starting at 0.5, the aim moves from 0 to 0.5 and stands; starting
  // at 2, it would miss the object, so the step fails.
  if (glm::length(q - p) > 1e-3f && !(q.x >= b.min.x && q.x <= b.max.x && q.y >= b.min.y && q.y <= b.max.y))
    throw StepFailed(step.where + ": " + step.Describe() + ": '" + path + "' is not in the playable area");
  return q;
}

void Player::MoveTo(Vec2 to, bool down) {
  if (!down) {
    pointer_ = to;  // a lifted finger may go anywhere at once
    return;
  }
  float step = options_.maxSpeed * kFrame;
  for (;;) {
    Vec2 d = to - pointer_;
    float len = glm::length(d);
    // At 25 units a second a frame covers about 0.42, so a 1 unit move takes three frames. Landing
    // here also keeps a zero-length move from dividing by zero, though it still costs a frame.
    if (len <= step) {
      pointer_ = to;
      Frame();
      return;
    }
    pointer_ += d / len * step;
    Frame();
  }
}

void Player::Hold(int frames) {
  for (int i = 0; i < frames; ++i) Frame();
}

void Player::Press(Vec2 at) {
  MoveTo(at, false);
  down_ = true;
  Hold(kSettleFrames);
}

void Player::Release() {
  Hold(kSettleFrames);
  down_ = false;
  Frame();
}

void Player::Play(const Step& step) {
  switch (step.kind) {
    case StepKind::Picture:
    case StepKind::Shot:
      driver_.Picture(step.name);
      return;
    case StepKind::Wait:
      if (!step.target.empty()) {
        WaitDrawn(step.target, step);
      } else {
        Hold(std::max(1, static_cast<int>(std::lround(step.seconds / kFrame))));
      }
      return;
    case StepKind::Tap:
      Press(Aim(step.target, step));
      Release();
      return;
    case StepKind::Drag: {
      Press(Aim(step.target, step));
      for (const std::string& v : step.via) MoveTo(Aim(v, step), true);
      // Read after the `via` points, so a flick follows the last leg only.
      const Vec2 from = pointer_;
      const Vec2 to = Aim(step.to, step);
      MoveTo(to, true);
      if (step.flick) {
        // A flick carries on through the target at full speed for one more frame and lets go
        // at once, so the last drag still has the finger's speed.
        const Vec2 d = to - from;
        if (glm::length(d) > 1e-4f) {
          pointer_ = ClampInto(to + d / glm::length(d) * (options_.maxSpeed * kFrame), driver_.Playable());
          Frame();
        }
        down_ = false;
        Frame();
      } else {
        Release();
      }
      return;
    }
    case StepKind::Hold: {
      Press(Aim(step.target, step));
      MoveTo(Aim(step.to, step), true);
      Hold(std::max(1, static_cast<int>(std::lround(step.seconds / kFrame))));
      Release();
      return;
    }
    case StepKind::Rub: {
      Press(Aim(step.target, step));
      Box s = WaitDrawn(step.to, step);
      Box playable = driver_.Playable();
      Vec2 lo = ClampInto(s.min, playable), hi = ClampInto(s.max, playable);
      // Without `passes`, a surface 1.0 high gives ceil(2.86) + 1 = 4 rows, 0.33 apart.
      int rows =
          step.passes > 0 ? step.passes : std::max(2, static_cast<int>(std::ceil((hi.y - lo.y) / kRubRowSpacing)) + 1);
      // Boustrophedon rows over the surface, then back up along the columns.
      for (int r = 0; r < rows; ++r) {
        // A single row runs through the middle, since dividing by `rows - 1` would be by zero.
        float y = rows == 1 ? (lo.y + hi.y) / 2 : hi.y - (hi.y - lo.y) * r / (rows - 1);
        Vec2 a{r % 2 ? hi.x : lo.x, y}, b{r % 2 ? lo.x : hi.x, y};
        MoveTo(a, true);
        MoveTo(b, true);
      }
      Release();
      return;
    }
  }
}

}  // namespace oj::playtest
