#pragma once
// Observable values: every write calls the subscribers, also when the value did not change.
#include "engine/core/signal.h"

namespace oj {

template <class T>
class ReactiveValue {
 public:
  virtual ~ReactiveValue() = default;
  virtual T Value() const { return _value; }
  virtual void SetValue(T v) {
    _value = v;
    if (onChanged.HasSubscribers()) onChanged.Raise(v);
  }
  virtual void Init() {}
  ConnectionId Subscribe(const Handled* owner, std::function<void(T)> onNext) {
    return onChanged.Connect(owner, std::move(onNext));
  }
  ConnectionId Subscribe(std::function<void(T)> onNext) { return onChanged.Connect(std::move(onNext)); }

  Signal<T> onChanged;

 protected:
  T _value{};
};

using ReactiveInt = ReactiveValue<int>;
using ReactiveBool = ReactiveValue<bool>;

}  // namespace oj
