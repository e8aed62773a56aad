#pragma once
// Event lists wired in content ("fence.OnPainted", or {call: lid.Open, arg: 2}) plus listeners
// added in code. Scene-wired calls run first, in the order written, then code listeners.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/reflect.h"
#include "engine/core/signal.h"

namespace oj {

struct WiredCall {
  std::shared_ptr<Life> life;    // the target's life, so a destroyed target is skipped
  Reflected* target = nullptr;   // component that has the method (null: the object itself)
  GameObject* object = nullptr;  // for the object's own SetActive
  const MethodInfo* method = nullptr;
  CallArg fixed;
  bool passArgument = false;  // the method takes the event's own argument
  std::string text;           // as written, for errors
};

// Parses one wired call; resolves its path and method immediately (call only from a fixup).
WiredCall ResolveWiredCall(const DataNode& entry, LoadContext& ctx);
void InvokeWired(const WiredCall& call, const CallArg& eventArg);

template <class A>
CallArg ToCallArg(const A& a) {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, float> || std::is_same_v<D, int> || std::is_same_v<D, bool> ||
                std::is_same_v<D, std::string>) {
    return a;
  } else if constexpr (std::is_same_v<D, double>) {
    return static_cast<float>(a);
  } else if constexpr (std::is_pointer_v<D>) {
    return static_cast<Handled*>(a);
  } else if constexpr (IsRef<D>::value) {
    return static_cast<Handled*>(a.get());
  } else if constexpr (IsSharedAsset<D>::value) {
    return std::static_pointer_cast<Asset>(a);
  } else {
    static_assert(sizeof(D) == 0, "unsupported event argument");
  }
}

template <class... A>
class Event {
  static_assert(sizeof...(A) <= 1, "an event carries no argument or one");

 public:
  void AddListener(const Handled* owner, std::function<void(A...)> fn) { listeners_.Connect(owner, std::move(fn)); }
  void AddListener(std::function<void(A...)> fn) { listeners_.Connect(std::move(fn)); }
  // Removes the listeners added in code; calls wired in content stay.
  void RemoveAllListeners() { listeners_.DisconnectAll(); }
  int WiredCount() const { return static_cast<int>(wired_.size()); }
  bool HasAny() const { return !wired_.empty() || listeners_.HasSubscribers(); }

  void Invoke(A... args) {
    CallArg arg;
    if constexpr (sizeof...(A) == 1) arg = ToCallArg(args...);
    auto calls = wired_;
    for (auto& c : calls) InvokeWired(c, arg);
    listeners_.Raise(args...);
  }
  void operator()(A... args) { Invoke(args...); }

  std::vector<WiredCall>& wired() { return wired_; }
  const std::vector<WiredCall>& wired() const { return wired_; }

 private:
  std::vector<WiredCall> wired_;
  Signal<A...> listeners_;
};

template <class... A>
struct Codec<Event<A...>> {
  static void Load(Event<A...>& f, const DataNode& n, LoadContext& ctx) {
    if (!n.IsSequence() && !n.IsNull()) ThrowBadValue(n, "a list of calls");
    ctx.Defer([&f, n, &ctx] {
      f.wired().clear();
      for (const DataNode& e : n.items) f.wired().push_back(ResolveWiredCall(e, ctx));
    });
  }
};

template <class... A>
struct CloneCopy<Event<A...>> {
  static void Copy(Event<A...>& dst, const Event<A...>& src, const CloneMap& map) {
    dst.wired() = src.wired();
    for (auto& c : dst.wired()) {
      if (c.target) {
        auto* comp = dynamic_cast<Handled*>(c.target);
        if (Handled* m = comp ? map(comp) : nullptr) {
          c.target = dynamic_cast<Reflected*>(m);
          c.life = m->life();
        }
      } else if (c.object) {
        if (Handled* m = map(c.object)) {
          c.object = static_cast<GameObject*>(m);
          c.life = m->life();
        }
      }
    }
  }
};

}  // namespace oj
