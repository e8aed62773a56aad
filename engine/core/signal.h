#pragma once
// Multicast callbacks. Subscribers are called in subscription order; a subscriber may connect,
// disconnect or raise the signal again while it is being called. A subscription made with an
// owner ends when the owner is destroyed. An exception ends only the subscriber that threw it.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/log.h"

namespace oj {

using ConnectionId = std::uint64_t;

void ReportCallbackError(const Handled* owner, const char* what);

// Every signal that exists, so that a check can count the subscriptions still live across the
// game (a level that has been left must leave none behind).
class SignalRegistry {
 public:
  using CountFn = int (*)(const void* signal);
  static void Add(const void* signal, CountFn count);
  static void Remove(const void* signal);
  // Live subscriptions over every signal and every event list's code listeners.
  static int LiveSubscriptions();
};

template <class... Args>
class Signal {
 public:
  using Fn = std::function<void(Args...)>;

  Signal() { Enrol(); }
  // A copy shares the subscriptions made so far, as the slots are shared.
  Signal(const Signal& other) : slots_(other.slots_), next_(other.next_) { Enrol(); }
  Signal(Signal&& other) noexcept : slots_(std::move(other.slots_)), next_(other.next_) { Enrol(); }
  Signal& operator=(const Signal&) = default;
  Signal& operator=(Signal&&) noexcept = default;
  ~Signal() { SignalRegistry::Remove(this); }

  ConnectionId Connect(const Handled* owner, Fn fn) {
    auto slot = std::make_shared<Slot>();
    slot->id = ++next_;
    if (owner) {
      slot->owner = owner->life();
      slot->owned = true;
    }
    slot->fn = std::move(fn);
    slots_.push_back(std::move(slot));
    return next_;
  }

  template <class T, class M>
  requires std::is_member_function_pointer_v<M> ConnectionId Connect(T* owner, M method) {
    return Connect(static_cast<const Handled*>(owner), [owner, method](Args... a) { (owner->*method)(a...); });
  }

  // Ownerless subscription: it lasts until disconnected.
  ConnectionId Connect(Fn fn) { return Connect(static_cast<const Handled*>(nullptr), std::move(fn)); }

  void Disconnect(ConnectionId id) {
    for (auto& s : slots_)
      if (s->id == id) s->removed = true;
    Prune();
  }

  // Removes every subscription that the owner made.
  void DisconnectOwner(const Handled* owner) {
    for (auto& s : slots_)
      if (s->owned && s->owner.get() == owner->life().get()) s->removed = true;
    Prune();
  }

  void DisconnectAll() {
    for (auto& s : slots_) s->removed = true;
    slots_.clear();
  }

  bool HasSubscribers() const {
    for (auto& s : slots_)
      if (Live(*s)) return true;
    return false;
  }

  int Count() const {
    int n = 0;
    for (auto& s : slots_) n += Live(*s) ? 1 : 0;
    return n;
  }

  void operator()(Args... args) { Raise(args...); }

  void Raise(Args... args) {
    auto snapshot = slots_;  // subscribers added during the call wait for the next raise
    for (auto& s : snapshot) {
      if (!Live(*s)) continue;
      const Handled* owner = s->owned ? s->owner->target : nullptr;
      try {
        s->fn(args...);
      } catch (const std::exception& e) {
        ReportCallbackError(owner, e.what());
      } catch (...) {
        ReportCallbackError(owner, "unknown exception");
      }
    }
    Prune();
  }

 private:
  struct Slot {
    ConnectionId id = 0;
    std::shared_ptr<Life> owner;
    bool owned = false;
    bool removed = false;
    Fn fn;
  };

  void Enrol() {
    SignalRegistry::Add(this, [](const void* self) { return static_cast<const Signal*>(self)->Count(); });
  }

  static bool Live(const Slot& s) { return !s.removed && (!s.owned || s.owner->target); }

  void Prune() {
    std::erase_if(slots_, [](const std::shared_ptr<Slot>& s) { return !Live(*s); });
  }

  std::vector<std::shared_ptr<Slot>> slots_;
  ConnectionId next_ = 0;
};

}  // namespace oj
