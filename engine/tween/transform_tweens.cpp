// Tweens of transforms: moves, scales and rotations (whole or one axis), jumps and shakes.
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/tween/value_tween.h"

namespace oj {

namespace {

// The transform is always recorded as the target, which is how KillTweens on it finds these
// tweens.
template <class V>
TweenHandle Spawn(Component& owner, Transform& t, std::function<V()> get, std::function<void(V)> set, V end,
                  float duration) {
  auto tw = SpawnTween<ValueTween<V>>(owner, &t, std::move(get), std::move(set), end);
  tw->duration = duration;
  return TweenHandle(tw);
}

// One axis of a vector property, so that tweens of other axes keep their own.
template <class Get, class Set>
TweenHandle SpawnAxis(Component& owner, Transform& t, int axis, Get get, Set set, float to, float duration) {
  Transform* p = &t;
  return Spawn<float>(
      owner, t, [p, axis, get] { return (p->*get)()[axis]; },
      [p, axis, get, set](float v) {
        // The whole vector is read again at each step and one component replaced. From (0, 0, 0),
        // MoveX(3) and MoveY(5) together end at (3, 5, 0); a vector remembered from the start
        // would undo the other tween's work.
        Vec3 x = (p->*get)();
        x[axis] = v;
        (p->*set)(x);
      },
      to, duration);
}

// Writes all three axes, so made after a single-axis tween of the same property it overrides that
// one while both run.
template <class Get, class Set>
TweenHandle SpawnWhole(Component& owner, Transform& t, Get get, Set set, Vec3 to, float duration) {
  Transform* p = &t;
  return Spawn<Vec3>(
      owner, t, [p, get] { return (p->*get)(); }, [p, set](Vec3 v) { (p->*set)(v); }, to, duration);
}

// fmod keeps the sign and leaves a value between -360 and 360, so one shift is enough: 270 gives
// -90, -190 gives 170, 540 gives 180. Both 180 and -180 stay as they are.
float Wrap180(float d) {
  d = std::fmod(d, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

TweenHandle SpawnRotate(Component& owner, Transform& t, bool local, Vec3 to, float duration, RotateMode mode) {
  Transform* p = &t;
  auto tw = SpawnTween<ValueTween<Vec3>>(
      owner, &t, [p, local] { return local ? p->localEulerAngles() : p->eulerAngles(); },
      [p, local](Vec3 v) { local ? p->SetLocalEulerAngles(v) : p->SetEulerAngles(v); }, to);
  tw->duration = duration;
  // A plain pointer, because a shared one held by the tween's own `adjust` would keep the tween
  // alive for ever.
  ValueTween<Vec3>* raw = tw.get();
  if (mode == RotateMode::Shortest) {
    // `relative` is read when this runs, not at the spawn, since Relative() is chained on after
    // the handle is returned.
    tw->adjust = [raw](Vec3& start, Vec3& end) {
      if (raw->relative) return;  // a relative turn is meant as given
      // Moves the end to the equal angle nearest the start. From 350 to 10 the difference is -340,
      // wrapped to 20, so the end becomes 370 and the turn is 20 degrees forward. Full skips this,
      // so 0 to 720 makes two turns.
      for (int i = 0; i < 3; ++i) end[i] = start[i] + Wrap180(end[i] - start[i]);
    };
  }
  return TweenHandle(tw);
}

// Travel along the straight line follows the ease, while the hop height follows raw time and is
// added to y on top, so start and end may differ in height.
class JumpTween final : public Tweener {
 public:
  // A count below 1 becomes 1, so there is at least one hop.
  JumpTween(Component& owner, Transform& t, bool local, Vec3 end, float power, int count)
      : Tweener(owner, &t), t_(&t), local_(local), end_(end), power_(power), count_(std::max(count, 1)) {}

 protected:
  // The start is read here rather than in the constructor, as the transform may move before the
  // tween begins. A relative end can only be made absolute once that start is known.
  void Begin() override {
    start_ = Get();
    if (relative) end_ += start_;
  }
  // The straight distance, without the hops' height. It needs the start and end that Begin
  // settles.
  float Distance() const override { return glm::length(end_ - start_); }
  void Write(const TweenPoint& p) override {
    Vec3 at = start_ + (end_ - start_) * p.Progress(loopType);
    // Each hop is a parabola over an equal share of the time, whatever the ease.
    float hops = p.raw * static_cast<float>(count_);
    // The fraction within the present hop. With 2 hops at raw 0.25, hops is 0.5 and f is 0.5, so
    // the height is 4 * 0.5 * 0.5 = 1 times the power, the top of the first hop.
    float f = hops - std::floor(hops);
    // Lands the last write on the end with no height left, even if raw goes past 1.
    if (p.raw >= 1) f = 0;
    at.y += power_ * 4 * f * (1 - f);
    local_ ? t_->SetLocalPosition(at) : t_->SetPosition(at);
  }

 private:
  Vec3 Get() const { return local_ ? t_->localPosition() : t_->position(); }
  Transform* t_;
  bool local_;
  Vec3 start_{0};
  Vec3 end_;
  float power_;
  int count_;
};

TweenHandle SpawnJump(Component& owner, Transform& t, bool local, Vec3 to, float power, int count, float duration) {
  auto tw = SpawnTween<JumpTween>(owner, t, local, to, power, count);
  tw->duration = duration;
  return TweenHandle(tw);
}

enum class ShakeOf { Position, Rotation, Scale };

// Begin draws a random path of offsets once, and Write then walks it in straight lines between
// neighbouring points. Every write is the start plus an offset, so errors do not add up, but
// earlier tweens of the same property are overwritten.
class ShakeTween final : public Tweener {
 public:
  ShakeTween(Component& owner, Transform& t, ShakeOf what, Vec3 strength, int vibrato, float randomness, bool fadeOut)
      : Tweener(owner, &t),
        t_(&t),
        what_(what),
        strength_(strength),
        vibrato_(vibrato),
        randomness_(std::clamp(randomness, 0.0f, 180.0f)),
        fadeOut_(fadeOut) {}

 protected:
  // Needs the final duration, which sets the number of shakes. Ten a second over 0.5 seconds gives
  // n = 5: four swings at strengths 1, 0.75, 0.5 and 0.25 when fading, then rest. The minimum of 2
  // guarantees one swing and keeps the divisor n - 1 above zero.
  void Begin() override {
    start_ = Get();
    // The path: shakes that each swing roughly opposite to the last, fading to rest.
    const int n = std::max(2, static_cast<int>(std::round(static_cast<float>(vibrato_) * duration)));
    Random& rng = engine().random();
    float angle = rng.Range(0.0f, 360.0f);
    // Begins the path at rest and drops an earlier one.
    points_.assign(1, Vec3(0));
    for (int i = 0; i < n - 1; ++i) {
      const float fade = fadeOut_ ? 1.0f - static_cast<float>(i) / static_cast<float>(n - 1) : 1.0f;
      const float a = glm::radians(angle);
      // y and z share the sine, so they swing together. A zero in the strength holds that axis
      // still.
      points_.push_back(Vec3(std::cos(a) * strength_.x, std::sin(a) * strength_.y, std::sin(a) * strength_.z) * fade);
      // With a randomness of 90 the next swing turns by 90 to 270 degrees; with 0 it is exactly
      // opposite.
      angle += 180.0f + rng.Range(-randomness_, randomness_);
    }
    // The closing zero brings the transform back to exactly where it started, with or without
    // fading.
    points_.push_back(Vec3(0));
  }
  void Write(const TweenPoint& p) override {
    // Clamped because an overshooting ease would otherwise index outside the path.
    const float along = std::clamp(p.eased, 0.0f, 1.0f) * static_cast<float>(points_.size() - 1);
    // At the very end `along` equals the last index. With 6 points it is 5, so i is held at 4 and
    // f becomes 1, which keeps points_[i + 1] in range.
    const size_t i = std::min(static_cast<size_t>(along), points_.size() - 2);
    const float f = along - static_cast<float>(i);
    Set(start_ + points_[i] + (points_[i + 1] - points_[i]) * f);
  }

 private:
  // Reads the same local property that Set writes; the two switches must stay matched.
  Vec3 Get() const {
    switch (what_) {
      case ShakeOf::Position:
        return t_->localPosition();
      case ShakeOf::Rotation:
        return t_->localEulerAngles();
      case ShakeOf::Scale:
        return t_->localScale();
    }
    return {};
  }
  void Set(Vec3 v) {
    switch (what_) {
      case ShakeOf::Position:
        t_->SetLocalPosition(v);
        break;
      case ShakeOf::Rotation:
        t_->SetLocalEulerAngles(v);
        break;
      case ShakeOf::Scale:
        t_->SetLocalScale(v);
        break;
    }
  }

  Transform* t_;
  ShakeOf what_;
  Vec3 strength_;
  int vibrato_;
  float randomness_;
  bool fadeOut_;
  Vec3 start_{0};
  // Offsets from start_, not positions. Empty until Begin fills it, and Write needs at least two
  // entries.
  std::vector<Vec3> points_;
};

TweenHandle SpawnShake(Component& owner, Transform& t, ShakeOf what, float duration, Vec3 strength, int vibrato,
                       float randomness, bool fadeOut) {
  auto tw = SpawnTween<ShakeTween>(owner, t, what, strength, vibrato, randomness, fadeOut);
  tw->duration = duration;
  return TweenHandle(tw);
}

}  // namespace

TweenHandle TransformTweens::Move(Vec3 to, float d) {
  return SpawnWhole(owner_, target_, &Transform::position, &Transform::SetPosition, to, d);
}
// The axis numbers are 0 for x, 1 for y and 2 for z, here and in the other single-axis tweens.
TweenHandle TransformTweens::MoveX(float to, float d) {
  return SpawnAxis(owner_, target_, 0, &Transform::position, &Transform::SetPosition, to, d);
}
TweenHandle TransformTweens::MoveY(float to, float d) {
  return SpawnAxis(owner_, target_, 1, &Transform::position, &Transform::SetPosition, to, d);
}
TweenHandle TransformTweens::MoveZ(float to, float d) {
  return SpawnAxis(owner_, target_, 2, &Transform::position, &Transform::SetPosition, to, d);
}
TweenHandle TransformTweens::LocalMove(Vec3 to, float d) {
  return SpawnWhole(owner_, target_, &Transform::localPosition, &Transform::SetLocalPosition, to, d);
}
TweenHandle TransformTweens::LocalMoveX(float to, float d) {
  return SpawnAxis(owner_, target_, 0, &Transform::localPosition, &Transform::SetLocalPosition, to, d);
}
TweenHandle TransformTweens::LocalMoveY(float to, float d) {
  return SpawnAxis(owner_, target_, 1, &Transform::localPosition, &Transform::SetLocalPosition, to, d);
}
TweenHandle TransformTweens::LocalMoveZ(float to, float d) {
  return SpawnAxis(owner_, target_, 2, &Transform::localPosition, &Transform::SetLocalPosition, to, d);
}
// Scale tweens work on the local scale.
TweenHandle TransformTweens::Scale(Vec3 to, float d) {
  return SpawnWhole(owner_, target_, &Transform::localScale, &Transform::SetLocalScale, to, d);
}
TweenHandle TransformTweens::ScaleX(float to, float d) {
  return SpawnAxis(owner_, target_, 0, &Transform::localScale, &Transform::SetLocalScale, to, d);
}
TweenHandle TransformTweens::ScaleY(float to, float d) {
  return SpawnAxis(owner_, target_, 1, &Transform::localScale, &Transform::SetLocalScale, to, d);
}
TweenHandle TransformTweens::ScaleZ(float to, float d) {
  return SpawnAxis(owner_, target_, 2, &Transform::localScale, &Transform::SetLocalScale, to, d);
}
// The flag picks world angles here and local ones in LocalRotate, for both reading and writing.
TweenHandle TransformTweens::Rotate(Vec3 degrees, float d, RotateMode mode) {
  return SpawnRotate(owner_, target_, false, degrees, d, mode);
}
TweenHandle TransformTweens::LocalRotate(Vec3 degrees, float d, RotateMode mode) {
  return SpawnRotate(owner_, target_, true, degrees, d, mode);
}
TweenHandle TransformTweens::Jump(Vec3 to, float power, int count, float d) {
  return SpawnJump(owner_, target_, false, to, power, count, d);
}
TweenHandle TransformTweens::LocalJump(Vec3 to, float power, int count, float d) {
  return SpawnJump(owner_, target_, true, to, power, count, d);
}
// Shakes the local position, so a moving parent still carries the object along.
TweenHandle TransformTweens::ShakePosition(float d, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
  return SpawnShake(owner_, target_, ShakeOf::Position, d, strength, vibrato, randomness, fadeOut);
}
TweenHandle TransformTweens::ShakeRotation(float d, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
  return SpawnShake(owner_, target_, ShakeOf::Rotation, d, strength, vibrato, randomness, fadeOut);
}
TweenHandle TransformTweens::ShakeScale(float d, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
  return SpawnShake(owner_, target_, ShakeOf::Scale, d, strength, vibrato, randomness, fadeOut);
}

}  // namespace oj
