/*
 * Drives a tween along its clock through two entries: Advance adds frame time, while PlaceAt takes
 * an absolute position and may move backwards. Both run StartNow once the delay has passed, then
 * GoTo turns the time into a leg and a fraction for Write. killed_ is final, but PlaceAt can clear
 * complete_ again.
 */
#include "engine/tween/tweener.h"

#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace oj {

Tweener::Tweener(Component& owner, const Handled* target)
    : engine_(&owner.engine()),
      owner_(owner.life()),
      ownerPtr_(&owner),
      targetLife_(target ? target->life() : nullptr),
      target_(target) {}

// A tween without a target, such as one of a plain value, depends on its owner alone.
bool Tweener::Alive() const { return owner_->target && (!targetLife_ || targetLife_->target); }

double Tweener::FullDuration() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(duration) * std::max(loops, 1);
}

void Tweener::Call(const std::function<void()>& fn, const char* what) {
  if (!fn) return;
  try {
    fn();
  } catch (const std::exception& e) {
    LogError(DescribeOwner(owner()) + ": tween " + what + ": " + e.what());
  } catch (...) {
    LogError(DescribeOwner(owner()) + ": tween " + what + ": unknown exception");
  }
}

void Tweener::StartNow() {
  started_ = true;
  try {
    Begin();
  } catch (const std::exception& e) {
    LogError(DescribeOwner(owner()) + ": tween start: " + e.what());
    killed_ = true;
    return;
  }
  // Distance needs the start that Begin captured, so speed becomes seconds here: 300 units at 100
  // per second give 3 seconds.
  if (speedBased) {
    const float speed = duration;
    duration = speed > 0 ? Distance() / speed : 0;
  }
  Call(onStart, "start");
}

void Tweener::GoTo(double t) {
  TweenPoint p;
  const int legs = std::max(loops, 1);
  if (duration <= 0) {
    p.cycle = loops < 0 ? 0 : legs - 1;
    p.raw = 1;
  } else {
    double d = duration;
    double cycles = std::floor(t / d);
    int cycle = static_cast<int>(std::min(cycles, 1e9));
    double u = (t - cycles * d) / d;
    // The end belongs to the last leg, not to a new one: 3 legs of 2 s at t = 6 give cycle 3,
    // which becomes cycle 2 with u = 1.
    if (loops >= 0 && cycle >= legs) {
      cycle = legs - 1;
      u = 1;
    }
    p.cycle = cycle;
    p.raw = static_cast<float>(std::clamp(u, 0.0, 1.0));
  }
  // Two yoyo legs finish on cycle 1, which flips raw from 1 to 0, back at the start.
  if (loopType == LoopType::Yoyo && p.cycle % 2 == 1) p.raw = 1 - p.raw;
  p.eased = Evaluate(ease, p.raw);
  try {
    Write(p);
  } catch (const std::exception& e) {
    LogError(DescribeOwner(owner()) + ": tween: " + e.what());
    killed_ = true;
  }
}

void Tweener::Advance(double dt) {
  if (Done()) return;
  if (!Alive()) {
    killed_ = true;
    return;
  }
  elapsed_ += dt;
  if (elapsed_ + 1e-9 < delay) return;
  if (!started_) {
    StartNow();
    if (killed_) return;
  }
  const double t = elapsed_ - delay;
  const double full = FullDuration();
  if (t + 1e-9 >= full) {
    GoTo(full);
    Call(onUpdate, "update");
    // onUpdate may have killed the tween, and then its completion must not run.
    if (killed_) return;
    complete_ = true;
    Call(onComplete, "completion");
  } else {
    GoTo(t);
    Call(onUpdate, "update");
  }
}

void Tweener::PlaceAt(double local) {
  if (killed_) return;
  if (!Alive()) {
    killed_ = true;
    return;
  }
  if (local + 1e-9 < delay) {
    // Moved back in front of its delay, a tween that had started returns to its start value and
    // may complete again.
    if (started_) {
      complete_ = false;
      GoTo(0);
    }
    return;
  }
  if (!started_) {
    StartNow();
    if (killed_) return;
  }
  const double t = local - delay;
  const double full = FullDuration();
  if (t + 1e-9 >= full) {
    GoTo(full);
    Call(onUpdate, "update");
    if (!complete_) {
      complete_ = true;
      Call(onComplete, "completion");
    }
  } else {
    complete_ = false;
    GoTo(t);
    Call(onUpdate, "update");
  }
}

void Tweener::Kill(bool complete) {
  if (Done()) return;
  if (complete && Alive()) {
    if (!started_) StartNow();
    if (killed_) return;
    GoTo(loops < 0 ? duration : FullDuration());
    complete_ = true;
    Call(onComplete, "completion");
    return;
  }
  killed_ = true;
}

}  // namespace oj
