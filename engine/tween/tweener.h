#pragma once
// The running part of a tween: timing, loops, easing and callbacks. Each kind of tween says how
// it captures its start (when its delay has passed, never when it is made) and how it writes a
// point of its way. Tweens are owned by a component and end with it; they keep running while
// their object is hidden, on game time or, when asked, on real time.
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace oj {

OJ_ENUM(LoopType, Restart, Yoyo, Incremental)

// Where a tween stands within one leg of its way.
struct TweenPoint {
  float eased = 0;  // eased fraction of the leg; already reversed on the way back of a yoyo
  float raw = 0;    // the same before easing
  int cycle = 0;    // legs finished before this one

  // The fraction of the whole way, counting earlier legs of incremental loops.
  float Progress(LoopType type) const {
    return type == LoopType::Incremental ? eased + static_cast<float>(cycle) : eased;
  }
};

class Tweener {
 public:
  // `target` is what the tween writes (a transform, a renderer); null for values and calls.
  Tweener(Component& owner, const Handled* target);
  virtual ~Tweener() = default;
  Tweener(const Tweener&) = delete;
  Tweener& operator=(const Tweener&) = delete;

  // Settings; change them before the tween starts.
  float delay = 0;     // seconds before it starts, once, not per loop
  float duration = 0;  // seconds of one leg; units per second while speedBased, until it starts
  int loops = 1;       // legs to play; -1 plays for ever
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  bool realTime = false;  // ignores the time scale
  bool speedBased = false;
  bool relative = false;  // the end is an offset from the start
  std::function<void()> onStart, onUpdate, onComplete;

  bool started() const { return started_; }
  bool complete() const { return complete_; }
  bool killed() const { return killed_; }
  bool Done() const { return complete_ || killed_; }
  // The owner and the target still exist.
  bool Alive() const;
  // True when the tween writes `target` (a sequence: when any of its tweens does).
  virtual bool Writes(const void* target) const { return target_ == target && target; }
  Engine& engine() const { return *engine_; }
  const Handled* owner() const { return owner_.get() && owner_->target ? ownerPtr_ : nullptr; }

  // Seconds of all its legs (infinite for endless loops), and with its delay.
  double FullDuration() const;
  double Span() const { return delay + FullDuration(); }

  // Advances a free-standing tween by `dt` seconds of its clock.
  void Advance(double dt);
  // Places a tween inside a sequence at `local` seconds from the start of its delay.
  void PlaceAt(double local);
  // Ends the tween; with `complete` it first jumps to its end and runs its completion.
  void Kill(bool complete);

  // Set by a sequence that takes the tween over; the tween system then lets go of it.
  bool nested = false;

 protected:
  // Captures start values (and turns a relative end into an absolute one).
  virtual void Begin() {}
  // Length of the way, for speed-based tweens.
  virtual float Distance() const { return 0; }
  virtual void Write(const TweenPoint& p) = 0;

  void Call(const std::function<void()>& fn, const char* what);

 private:
  void StartNow();
  void GoTo(double t);

  Engine* engine_;
  std::shared_ptr<Life> owner_;
  const Handled* ownerPtr_;
  std::shared_ptr<Life> targetLife_;
  const void* target_;
  double elapsed_ = 0;
  bool started_ = false;
  bool complete_ = false;
  bool killed_ = false;
};

}  // namespace oj
