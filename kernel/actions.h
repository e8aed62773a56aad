#pragma once
// Actions: small holders of one multicast callback that an owner exposes as an event.
// Subscribers add themselves, the owner invokes, and Destroy drops every subscriber at once
// (one-shot notifications). The typed ones start with a placeholder subscriber, so invoking them
// never finds an empty callback until they are destroyed.
#include <iostream>
#include <string>

#include "engine/core/signal.h"

namespace oj {

class IAction {
 public:
  virtual ~IAction() = default;
  virtual void Destroy() = 0;
};

// BaseAction<> holds a callback without argument, BaseAction<T> one that takes a T.
template <class... T>
class BaseAction : public IAction {
  static_assert(sizeof...(T) <= 1, "an action carries no argument or one");

 public:
  Signal<T...>& Action() { return action_; }
  bool HasSubscribers() const { return action_.HasSubscribers(); }
  // Invoking an action without subscribers is an owner's mistake: test HasSubscribers first.
  void Invoke(T... value) { action_.Raise(value...); }
  void Destroy() override { action_.DisconnectAll(); }

 private:
  Signal<T...> action_;
};

namespace detail {
inline std::string ActionValueText(bool v) { return v ? "True" : "False"; }
inline std::string ActionValueText(int v) { return std::to_string(v); }
}  // namespace detail

template <class T>
class PlaceholderAction : public BaseAction<T> {
 public:
  PlaceholderAction() {
    this->Action().Connect(
        [](T v) { std::cout << "I just executed Event 6 with " << detail::ActionValueText(v) << "\n"; });
  }
};

using BooleanAction = PlaceholderAction<bool>;
using IntAction = PlaceholderAction<int>;

}  // namespace oj
