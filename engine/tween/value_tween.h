#pragma once
// A tween of one value read and written through functions: the shape of most tweens (a
// position axis, a scale, a colour's alpha, a material float).
#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/engine.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweener.h"

namespace oj {

// At t = 1 the end itself, so a finished tween lands exactly where it was sent.
inline float Mix(float a, float b, float t) { return t == 1 ? b : a + (b - a) * t; }
inline Vec2 Mix(Vec2 a, Vec2 b, float t) { return t == 1 ? b : a + (b - a) * t; }
inline Vec3 Mix(Vec3 a, Vec3 b, float t) { return t == 1 ? b : a + (b - a) * t; }
inline Color Mix(const Color& a, const Color& b, float t) { return t == 1 ? b : Lerp(a, b, t); }

inline float Offset(float a, float b) { return a + b; }
inline Vec2 Offset(Vec2 a, Vec2 b) { return a + b; }
inline Vec3 Offset(Vec3 a, Vec3 b) { return a + b; }
inline Color Offset(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

inline float Gap(float a, float b) { return std::abs(b - a); }
inline float Gap(Vec2 a, Vec2 b) { return glm::length(b - a); }
inline float Gap(Vec3 a, Vec3 b) { return glm::length(b - a); }
inline float Gap(const Color& a, const Color& b) {
  return std::sqrt((b.r - a.r) * (b.r - a.r) + (b.g - a.g) * (b.g - a.g) + (b.b - a.b) * (b.b - a.b) +
                   (b.a - a.a) * (b.a - a.a));
}

template <class V>
class ValueTween final : public Tweener {
 public:
  ValueTween(Component& owner, const Handled* target, std::function<V()> get, std::function<void(V)> set, V end)
      : Tweener(owner, target), get_(std::move(get)), set_(std::move(set)), end_(end) {}

  // Adjusts the captured start and end (the shortest way of a rotation).
  std::function<void(V& start, V& end)> adjust;

 protected:
  void Begin() override {
    start_ = get_();
    if (relative) end_ = Offset(start_, end_);
    if (adjust) adjust(start_, end_);
  }
  float Distance() const override { return Gap(start_, end_); }
  void Write(const TweenPoint& p) override { set_(Mix(start_, end_, p.Progress(loopType))); }

 private:
  std::function<V()> get_;
  std::function<void(V)> set_;
  V start_{};
  V end_;
};

// Makes a tween and hands it to the owner's tween system.
template <class T, class... A>
std::shared_ptr<T> SpawnTween(Component& owner, A&&... args) {
  auto t = std::make_shared<T>(owner, std::forward<A>(args)...);
  owner.engine().system<TweenSystem>().Add(t);
  return t;
}

}  // namespace oj
