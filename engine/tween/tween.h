#pragma once
// Tweens: values that move over time, owned by a component and ended with it.
//
//   co_await Tween(transform()).MoveX(3, 1).Ease(Ease::InBack);
//   Tween(lid).LocalRotate({0, 0, 90}, 0.5f).Delay(0.2f).OnComplete([this] { Open(); });
//   Tween(*sprite).Fade(0, 0.35f);
//   auto seq = NewSequence(*this);
//   seq.Append(Tween(t).ScaleY(0.85f, 0.15f)).Append(Tween(t).ScaleY(1, 0.15f));
//   DelayedCall(*this, 0.2f, [this] { Next(); });   // real time
//
// Starting a tween moves nothing in that call: it captures where it starts from when its delay
// has passed, on the frame's tween step. Tweens never cancel each other: on one property the
// later one writes last, and single-axis tweens (MoveX, MoveY ...) compose. The default ease is
// OutQuad. Tweens run on game time (they pause while the time scale is 0) unless RealTime() is
// set, and keep running while their object is hidden.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweener.h"

namespace oj {

class Camera;

// The options every tween and sequence takes; each returns the handle for chaining.
template <class Self>
class TweenOptions {
 public:
  TweenOptions() = default;
  explicit TweenOptions(std::shared_ptr<Tweener> core) : core_(std::move(core)) {}

  Self& Ease(oj::Ease e) {
    return Set([&](Tweener& t) { t.ease = e; });
  }
  Self& Delay(float seconds) {
    return Set([&](Tweener& t) { t.delay = seconds; });
  }
  // `count` legs in all; -1 loops for ever.
  Self& Loops(int count, LoopType type = LoopType::Restart) {
    return Set([&](Tweener& t) {
      t.loops = count;
      t.loopType = type;
    });
  }
  Self& OnStart(std::function<void()> fn) {
    return Set([&](Tweener& t) { t.onStart = std::move(fn); });
  }
  Self& OnUpdate(std::function<void()> fn) {
    return Set([&](Tweener& t) { t.onUpdate = std::move(fn); });
  }
  Self& OnComplete(std::function<void()> fn) {
    return Set([&](Tweener& t) { t.onComplete = std::move(fn); });
  }
  // Runs on real time: it ignores the time scale.
  Self& RealTime(bool on = true) {
    return Set([&](Tweener& t) { t.realTime = on; });
  }
  // The duration given is a speed in units (or degrees) per second.
  Self& SpeedBased(bool on = true) {
    return Set([&](Tweener& t) { t.speedBased = on; });
  }
  // The end given is an offset from where the tween starts.
  Self& Relative(bool on = true) {
    return Set([&](Tweener& t) { t.relative = on; });
  }

  // Ends it; with `complete` it jumps to its end and runs its completion first.
  void Kill(bool complete = false) {
    if (core_) core_->Kill(complete);
  }
  void Complete() { Kill(true); }
  // True once it has finished or been killed (or when the handle is empty), so routines can
  // co_await it.
  bool Done() const { return !core_ || core_->Done(); }
  bool IsActive() const { return !Done(); }
  // Seconds of one leg (known for speed-based tweens once they have started).
  float Duration() const { return core_ ? core_->duration : 0; }
  const std::shared_ptr<Tweener>& core() const { return core_; }

 protected:
  template <class Fn>
  Self& Set(Fn&& fn) {
    if (core_) fn(*core_);
    return static_cast<Self&>(*this);
  }
  std::shared_ptr<Tweener> core_;
};

class TweenHandle : public TweenOptions<TweenHandle> {
 public:
  using TweenOptions::TweenOptions;
};

// Tweens laid out on one timeline and played as one; it runs on the linear ease unless told
// otherwise, so its tweens keep their own timing. Lay it out before it starts.
class Sequence : public TweenOptions<Sequence> {
 public:
  using TweenOptions::TweenOptions;

  // After everything so far.
  Sequence& Append(const TweenHandle& tween);
  // At the same time as the last tween appended or inserted.
  Sequence& Join(const TweenHandle& tween);
  // At `at` seconds from the start.
  Sequence& Insert(float at, const TweenHandle& tween);
  Sequence& AppendInterval(float seconds);
  // Pushes everything laid out so far later by `seconds`.
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float at, std::function<void()> fn);
};

OJ_ENUM(RotateMode, Shortest, Full)

// Tweens of a transform: world and local position, scale and rotation, jumps and shakes.
class TransformTweens {
 public:
  TransformTweens(Component& owner, Transform& target) : owner_(owner), target_(target) {}

  TweenHandle Move(Vec3 to, float duration);
  TweenHandle MoveX(float to, float duration);
  TweenHandle MoveY(float to, float duration);
  TweenHandle MoveZ(float to, float duration);
  TweenHandle LocalMove(Vec3 to, float duration);
  TweenHandle LocalMoveX(float to, float duration);
  TweenHandle LocalMoveY(float to, float duration);
  TweenHandle LocalMoveZ(float to, float duration);
  TweenHandle Scale(Vec3 to, float duration);
  TweenHandle Scale(float to, float duration) { return Scale(Vec3(to), duration); }
  TweenHandle ScaleX(float to, float duration);
  TweenHandle ScaleY(float to, float duration);
  TweenHandle ScaleZ(float to, float duration);
  // Euler angles in degrees; the shortest way turns each axis by at most 180.
  TweenHandle Rotate(Vec3 degrees, float duration, RotateMode mode = RotateMode::Shortest);
  TweenHandle LocalRotate(Vec3 degrees, float duration, RotateMode mode = RotateMode::Shortest);
  // Arcs to `to` in `count` hops of height `power` (units).
  TweenHandle Jump(Vec3 to, float power, int count, float duration);
  TweenHandle LocalJump(Vec3 to, float power, int count, float duration);
  // Shakes about where it starts and comes back there. `strength` is the largest offset (units,
  // degrees or scale), `vibrato` shakes a second, `randomness` (degrees, 0..180) how far each
  // shake may turn from the opposite of the last.
  TweenHandle ShakePosition(float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                            bool fadeOut = true);
  TweenHandle ShakeRotation(float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                            bool fadeOut = true);
  TweenHandle ShakeScale(float duration, Vec3 strength, int vibrato = 10, float randomness = 90, bool fadeOut = true);

 private:
  Component& owner_;
  Transform& target_;
};

// Tweens of what a component draws, through the properties its class registered with
// GraphicAccess (sprite renderers, text, UI images and rect transforms).
class GraphicTweens {
 public:
  GraphicTweens(Component& owner, Component& target) : owner_(owner), target_(target) {}

  TweenHandle Color(oj::Color to, float duration);
  TweenHandle Fade(float alpha, float duration);
  // Fill amount of a filled UI image, 0..1.
  TweenHandle Fill(float to, float duration);
  // Anchored position of a UI element, in canvas units.
  TweenHandle AnchorPos(Vec2 to, float duration);
  TweenHandle AnchorPosX(float to, float duration);
  TweenHandle AnchorPosY(float to, float duration);
  // Material values by name.
  TweenHandle MaterialFloat(const std::string& name, float to, float duration);
  TweenHandle MaterialColor(const std::string& name, oj::Color to, float duration);
  TweenHandle MaterialFade(const std::string& name, float alpha, float duration);

 private:
  Component& owner_;
  Component& target_;
};

class CameraTweens {
 public:
  CameraTweens(Component& owner, Camera& target) : owner_(owner), target_(target) {}
  TweenHandle OrthoSize(float to, float duration);
  TweenHandle BackgroundColor(Color to, float duration);

 private:
  Component& owner_;
  Camera& target_;
};

// A value read and written through functions: Tween(Accessor<float>{get, set}).To(1, 0.5f).
template <class V>
struct Accessor {
  std::function<V()> get;
  std::function<void(V)> set;
};

template <class V>
class ValueTweens {
 public:
  ValueTweens(Component& owner, Accessor<V> value) : owner_(owner), value_(std::move(value)) {}
  TweenHandle To(V end, float duration);

 private:
  Component& owner_;
  Accessor<V> value_;
};
extern template class ValueTweens<float>;
extern template class ValueTweens<Vec2>;
extern template class ValueTweens<Vec3>;
extern template class ValueTweens<Color>;

// What Behaviour::Tween(target) calls.
inline TransformTweens MakeTween(Component& owner, Transform& target) { return {owner, target}; }
CameraTweens MakeTween(Component& owner, Camera& target);
inline GraphicTweens MakeTween(Component& owner, Component& target) { return {owner, target}; }
template <class V>
ValueTweens<V> MakeTween(Component& owner, Accessor<V> value) {
  return {owner, std::move(value)};
}
template <class T>
auto MakeTween(Component& owner, const Ref<T>& target) {
  return MakeTween(owner, *target);
}
template <class T>
auto MakeTween(Component& owner, T* target) {
  return MakeTween(owner, *Ref<T>(target));
}

// A generic value tween without going through Behaviour::Tween.
template <class V>
TweenHandle TweenTo(Component& owner, std::function<V()> get, std::function<void(V)> set, V end, float duration) {
  return ValueTweens<V>(owner, Accessor<V>{std::move(get), std::move(set)}).To(end, duration);
}

Sequence NewSequence(Component& owner);

// Calls `fn` after `seconds` of real time, whatever the time scale; it ends with its owner and
// keeps running while the owner's object is hidden.
TweenHandle DelayedCall(Component& owner, float seconds, std::function<void()> fn);

// Ends every tween that writes `target` (a transform, a renderer, a camera); with `complete`
// each first jumps to its end and runs its completion. Returns how many.
int KillTweens(const Component& target, bool complete = false);

// Free-standing tweens still running in an engine.
int ActiveTweenCount(Engine& engine);

}  // namespace oj
