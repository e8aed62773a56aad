/*
 * Runs coroutines and delayed calls from per-frame passes, dropping those whose owner is gone. A
 * started routine runs to its first wait, which is recorded in its shared state; later passes test
 * that wait and resume the innermost suspended coroutine. Stopping or cancelling only sets a flag,
 * and the entries are erased at the end of RunRoutines and RunCalls, so callbacks can change
 * either list while it is being walked.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace oj {

// A child hands control straight back to its waiting parent. A root has no continuation, so it
// marks the whole tree finished and returns to whoever called resume. The frame stays suspended
// here, which keeps its stored error readable until the frame is destroyed.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  auto& p = h.promise();
  if (p.continuation) return p.continuation;
  if (p.root) p.root->finished = true;
  return std::noop_coroutine();
}

// Rethrows inside the parent at its co_await, so an error nobody catches climbs level by level to
// the root's promise, where Resume logs it.
void Routine::ChildAwaiter::await_resume() const {
  if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

void BeginWait(RoutineState& state, WaitRequest request) {
  state.wait = std::move(request);
  if (state.scheduler) state.scheduler->OnWait(state);
}

Scheduler::~Scheduler() {
  for (auto& e : routines_)
    if (e.root) e.root.destroy();
}

double Scheduler::Now(Clock c) const {
  const Time& t = engine_.time();
  return c == Clock::Game ? t.time : t.realTime;
}

void Scheduler::OnWait(RoutineState& s) {
  const Time& t = engine_.time();
  s.frame = t.frame;
  switch (s.wait.kind) {
    case WaitKind::GameSeconds:
      s.until = t.time + s.wait.seconds;
      break;
    case WaitKind::RealSeconds:
      s.until = t.realTime + s.wait.seconds;
      break;
    default:
      break;
  }
}

bool Scheduler::Ready(const RoutineState& s) const {
  const Time& t = engine_.time();
  switch (s.wait.kind) {
    case WaitKind::None:
      return true;
    case WaitKind::GameSeconds:
      // The frame test makes a zero wait last until a later frame: its deadline is already met
      // when it begins. The small tolerance absorbs rounding in the summed times.
      return t.frame > s.frame && t.time + 1e-9 >= s.until;
    case WaitKind::RealSeconds:
      return t.frame > s.frame && t.realTime + 1e-9 >= s.until;
    case WaitKind::NextFrame:
      return t.frame > s.frame;
    case WaitKind::EndOfFrame:
      return false;  // resumed by RunEndOfFrame
    case WaitKind::Until:
      return s.wait.until && s.wait.until();
  }
  return false;
}

RoutineId Scheduler::Start(Component* owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return 0;
  auto state = std::make_shared<RoutineState>();
  state->scheduler = this;
  state->leaf = h;
  // Must be set before the first resume, because every wait reaches the state through the
  // promise's root.
  h.promise().root = state;
  // Ids start at 1, leaving 0 to mean that an empty routine was passed.
  Entry e{++nextRoutine_, owner ? owner->life() : nullptr, owner, h, state};
  // A routine runs at once up to its first wait.
  routines_.push_back(e);
  Resume(routines_.back());
  return e.id;
}

void Scheduler::Resume(Entry& e) {
  // Copied up front because the resumed code may start routines, and growing the list would leave
  // `e` dangling.
  RoutineId id = e.id;
  auto state = e.state;
  auto root = e.root;
  // Cleared before resuming, since the coroutine may record its next wait before resume returns.
  state->wait = {};
  state->leaf.resume();  // exceptions are kept in the promise
  if (state->finished || root.done()) {
    state->finished = true;
    if (auto err = root.promise().error) {
      // Find the entry again: the routine may have started others and moved the list.
      const Component* owner = nullptr;
      for (auto& x : routines_)
        if (x.id == id) owner = x.owner && x.owner->target ? x.ownerPtr : nullptr;
      try {
        std::rethrow_exception(err);
      } catch (const std::exception& ex) {
        LogError(DescribeOwner(owner) + ": routine: " + ex.what());
      } catch (...) {
        LogError(DescribeOwner(owner) + ": routine: unknown exception");
      }
    }
  }
}

void Scheduler::Stop(RoutineId id) {
  for (auto& e : routines_)
    if (e.id == id) e.state->stopped = true;
}

void Scheduler::StopAll(const Component* owner) {
  for (auto& e : routines_)
    if (e.ownerPtr == owner) e.state->stopped = true;
}

void Scheduler::StopAllOnObject(const GameObject* object) {
  for (auto& e : routines_)
    if (e.owner && e.owner->target && &e.ownerPtr->gameObject() == object) e.state->stopped = true;
}

bool Scheduler::Running(RoutineId id) const {
  for (auto& e : routines_)
    if (e.id == id) return !e.state->stopped && !e.state->finished;
  return false;
}

int Scheduler::RoutineCount() const {
  int n = 0;
  for (auto& e : routines_) n += (!e.state->stopped && !e.state->finished) ? 1 : 0;
  return n;
}

void Scheduler::RunRoutines() {
  // Routines started during this pass wait for the next one (they already ran to their wait).
  size_t n = routines_.size();
  // Walks by index, since a resumed routine may append entries and reallocate the list.
  for (size_t i = 0; i < n && i < routines_.size(); ++i) {
    Entry& e = routines_[i];
    if (e.state->stopped || e.state->finished) continue;
    if (e.owner && !e.owner->target) {
      e.state->stopped = true;
      continue;
    }
    if (e.state->wait.kind == WaitKind::EndOfFrame) continue;
    if (!Ready(*e.state)) continue;
    Entry copy = e;
    Resume(copy);
  }
  // Free what ended.
  std::erase_if(routines_, [](Entry& e) {
    if (e.state->stopped || e.state->finished) {
      if (e.root) e.root.destroy();
      return true;
    }
    return false;
  });
}

void Scheduler::RunEndOfFrame() {
  size_t n = routines_.size();
  for (size_t i = 0; i < n && i < routines_.size(); ++i) {
    Entry& e = routines_[i];
    if (e.state->stopped || e.state->finished || e.state->wait.kind != WaitKind::EndOfFrame) continue;
    if (e.owner && !e.owner->target) {
      e.state->stopped = true;
      continue;
    }
    Entry copy = e;
    Resume(copy);
  }
}

// ---- Delayed calls --------------------------------------------------------------------------

CallId Scheduler::After(const Handled* owner, float delay, std::function<void()> fn, Clock clock, float repeat,
                        std::string name) {
  auto c = std::make_shared<Call>();
  c->id = ++nextCall_;
  c->owned = owner != nullptr;
  if (owner) c->owner = owner->life();
  c->ownerPtr = owner;
  c->clock = clock;
  // A negative delay counts as zero, and the frame stored below still holds the call back to a
  // later frame.
  c->due = Now(clock) + std::max(0.0f, delay);
  c->repeat = repeat;
  c->frame = engine_.time().frame;
  c->name = std::move(name);
  c->fn = std::move(fn);
  calls_.push_back(std::move(c));
  return nextCall_;
}

void Scheduler::Cancel(CallId id) {
  for (auto& c : calls_)
    if (c->id == id) c->cancelled = true;
}

void Scheduler::CancelOwned(const Handled* owner, std::string_view name) {
  for (auto& c : calls_)
    if (c->ownerPtr == owner && (name.empty() || c->name == name)) c->cancelled = true;
}

bool Scheduler::IsPending(const Handled* owner, std::string_view name) const {
  for (auto& c : calls_)
    if (!c->cancelled && c->ownerPtr == owner && (name.empty() || c->name == name)) return true;
  return false;
}

int Scheduler::CallCount() const {
  int n = 0;
  for (auto& c : calls_) n += c->cancelled ? 0 : 1;
  return n;
}

void Scheduler::RunCalls() {
  // The copy shares its Call objects with the list, so a call cancelled by an earlier one in this
  // pass is skipped, while calls added now wait for the next pass.
  auto snapshot = calls_;
  const std::uint64_t frame = engine_.time().frame;
  for (auto& c : snapshot) {
    if (c->cancelled) continue;
    if (c->owned && !c->owner->target) {
      c->cancelled = true;
      continue;
    }
    if (frame <= c->frame || Now(c->clock) + 1e-9 < c->due) continue;
    if (c->repeat > 0) {
      // Steps from the due time, not from now, so late frames cause no drift: due at 2.0 with a
      // repeat of 0.5 and run at 2.3, it is next due at 2.5. After a long stall it catches up by
      // one run per frame.
      c->due += c->repeat;
      c->frame = frame;
    } else {
      // A one-shot call is retired before it runs, so inside `fn` it no longer counts as pending
      // and the same name can be scheduled anew.
      c->cancelled = true;
    }
    try {
      c->fn();
    } catch (const std::exception& e) {
      LogError(DescribeOwner(c->owned ? c->owner->target : nullptr) + ": delayed call: " + e.what());
    } catch (...) {
      LogError(DescribeOwner(c->owned ? c->owner->target : nullptr) + ": delayed call: unknown exception");
    }
  }
  std::erase_if(calls_, [](const std::shared_ptr<Call>& c) { return c->cancelled; });
}

}  // namespace oj
