#pragma once
// Routines: C++20 coroutines owned by a behaviour.
//
//   Routine Finish() {
//     co_await Seconds(0.5f);            // game time
//     co_await RealSeconds(1);           // real time
//     co_await NextFrame();
//     co_await EndOfFrame();
//     co_await Until([&] { return ready; });
//     co_await tween;                    // any operation with Done()
//     co_await OtherRoutine();           // runs it, resumes when it ends
//   }
//
// A routine runs at once up to its first wait; a zero wait resumes on a later frame; routines
// stop when their object is hidden or their owner destroyed.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace oj {

class Scheduler;
struct RoutineState;

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Until };

struct WaitRequest {
  WaitKind kind = WaitKind::None;
  float seconds = 0;
  std::function<bool()> until;
};

class Routine {
 public:
  struct promise_type {
    std::shared_ptr<RoutineState> root;    // shared by a routine and the routines it awaits
    std::coroutine_handle<> continuation;  // the awaiting parent, if any
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  Handle handle() const { return h_; }
  Handle Release() { return std::exchange(h_, {}); }

  // Awaiting a routine runs it as a child of the awaiting one.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent);
    void await_resume() const;
    ~ChildAwaiter() {
      if (child) child.destroy();
    }
  };
  ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

 private:
  void Reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

// The scheduler's record of one running routine tree.
struct RoutineState {
  std::coroutine_handle<> leaf;  // the innermost suspended coroutine
  WaitRequest wait;
  double until = 0;              // deadline on the wait's clock
  unsigned long long frame = 0;  // frame on which the wait began
  bool finished = false;
  bool stopped = false;
  Scheduler* scheduler = nullptr;
};

// Records a wait on the current routine; the scheduler fills the deadline.
void BeginWait(RoutineState& state, WaitRequest request);

template <WaitKind K>
struct TimedWait {
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    auto& root = *h.promise().root;
    root.leaf = h;
    BeginWait(root, WaitRequest{K, seconds, {}});
  }
  void await_resume() const noexcept {}
};

inline TimedWait<WaitKind::GameSeconds> Seconds(float s) { return {s}; }
inline TimedWait<WaitKind::RealSeconds> RealSeconds(float s) { return {s}; }
inline TimedWait<WaitKind::NextFrame> NextFrame() { return {0}; }
inline TimedWait<WaitKind::EndOfFrame> EndOfFrame() { return {0}; }

struct UntilWait {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    auto& root = *h.promise().root;
    root.leaf = h;
    BeginWait(root, WaitRequest{WaitKind::Until, 0, condition});
  }
  void await_resume() const noexcept {}
};

// Resumes on the first frame on which the condition holds (checked once per frame).
inline UntilWait Until(std::function<bool()> condition) { return {std::move(condition)}; }

// Anything with Done() can be awaited: tweens, loads, other operations.
template <class Op>
requires requires(const Op& op) {
  { op.Done() } -> std::convertible_to<bool>;
}
UntilWait operator co_await(Op op) {
  return Until([op = std::move(op)] { return op.Done(); });
}

template <class P>
std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(std::coroutine_handle<P> parent) {
  auto& cp = child.promise();
  cp.root = parent.promise().root;
  cp.continuation = parent;
  cp.root->leaf = child;
  return child;  // the child runs now; when it ends, its final step resumes the parent
}

}  // namespace oj
