// Sequences: tweens and calls laid out on one timeline and played as one tween.
#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/tween/value_tween.h"

namespace oj {

namespace {

class SequenceTweener final : public Tweener {
 public:
  explicit SequenceTweener(Component& owner) : Tweener(owner, nullptr) { ease = Ease::Linear; }

  bool Writes(const void* target) const override {
    for (auto& c : children_)
      if (c.tween->Writes(target)) return true;
    return false;
  }

  // Lays a tween out at `at` seconds; false when it cannot go in a sequence.
  bool Place(const TweenHandle& handle, double at) {
    const auto& t = handle.core();
    if (!t) return false;
    if (started() || t->started() || t->nested || t->Done()) {
      LogError(DescribeOwner(owner()) + ": a tween that has started or is in a sequence cannot be added to one");
      return false;
    }
    if (t->speedBased) {
      LogError(DescribeOwner(owner()) + ": a speed-based tween cannot be laid out in a sequence");
      t->speedBased = false;
    }
    if (t->loops < 0) t->loops = 1;  // an endless tween would never let the sequence end
    t->nested = true;
    children_.push_back({t, std::max(at, 0.0)});
    lastStart_ = std::max(at, 0.0);
    Grow(lastStart_ + t->Span());
    return true;
  }
  void PlaceCall(double at, std::function<void()> fn) {
    if (started()) return;
    calls_.push_back({std::max(at, 0.0), std::move(fn)});
    Grow(std::max(at, 0.0));
  }
  void Shift(double by) {
    for (auto& c : children_) c.start += by;
    for (auto& c : calls_) c.at += by;
    lastStart_ += by;
    end_ += by;
    duration = static_cast<float>(end_);
  }
  void Grow(double to) {
    end_ = std::max(end_, to);
    duration = static_cast<float>(end_);
  }
  double end() const { return end_; }
  double lastStart() const { return lastStart_; }

 protected:
  void Write(const TweenPoint& p) override {
    const double local = static_cast<double>(std::clamp(p.eased, 0.0f, 1.0f)) * end_;
    if (p.cycle != cycle_) {
      // Finish the pass that ended, then begin the next one from its start.
      const bool wasBack = loopType == LoopType::Yoyo && cycle_ % 2 == 1;
      Sweep(wasBack ? 0 : end_);
      if (loopType != LoopType::Yoyo) Rewind();
      cycle_ = p.cycle;
    }
    Sweep(local);
  }

 private:
  struct Child {
    std::shared_ptr<Tweener> tween;
    double start;
    double last = -1;  // where it was last placed; -1 before its first placement
  };
  struct Callback {
    double at;
    std::function<void()> fn;
    bool fired = false;
  };

  // Brings every tween whose part of the timeline changed to `to`, in the order laid out, so
  // the later of two tweens on one property writes last; tweens already at their place are
  // left alone and keep no hold on their property.
  void Sweep(double to) {
    for (auto& c : children_) {
      if (c.tween->killed()) continue;
      const double rel = to - c.start;
      if (rel < 0 && !c.tween->started()) continue;
      const double local = std::clamp(rel, 0.0, c.tween->Span());
      if (local == c.last) continue;
      c.last = local;
      c.tween->PlaceAt(local);
    }
    for (auto& c : calls_) {
      if (!c.fired && to + 1e-9 >= c.at) {
        c.fired = true;
        Call(c.fn, "callback");
      } else if (to + 1e-9 < c.at) {
        c.fired = false;
      }
    }
  }
  void Rewind() {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
      if (!it->tween->started() || it->tween->killed()) continue;
      it->tween->PlaceAt(0);
      it->last = 0;
    }
    for (auto& c : calls_) c.fired = false;
  }

  std::vector<Child> children_;
  std::vector<Callback> calls_;
  double end_ = 0;
  double lastStart_ = 0;
  int cycle_ = 0;
};

SequenceTweener* Core(const std::shared_ptr<Tweener>& t) { return static_cast<SequenceTweener*>(t.get()); }

}  // namespace

Sequence NewSequence(Component& owner) { return Sequence(SpawnTween<SequenceTweener>(owner)); }

Sequence& Sequence::Append(const TweenHandle& tween) {
  if (core_) Core(core_)->Place(tween, Core(core_)->end());
  return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
  if (core_) Core(core_)->Place(tween, Core(core_)->lastStart());
  return *this;
}

Sequence& Sequence::Insert(float at, const TweenHandle& tween) {
  if (core_) Core(core_)->Place(tween, at);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (core_) Core(core_)->Grow(Core(core_)->end() + std::max(0.0f, seconds));
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (core_ && !core_->started()) Core(core_)->Shift(std::max(0.0f, seconds));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (core_) Core(core_)->PlaceCall(Core(core_)->end(), std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
  if (core_) Core(core_)->PlaceCall(at, std::move(fn));
  return *this;
}

}  // namespace oj
