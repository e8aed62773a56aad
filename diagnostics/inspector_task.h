#pragma once
// The result of an asynchronous step of the SDK inspector: done on a later frame, with a value
// and, when the step failed, an error. Routines wait for one with `co_await task`.
#include <memory>
#include <optional>
#include <string>

namespace oj::VessaSdk {

template <class T>
class Task {
 public:
  struct State {
    bool done = false;
    T value{};
    std::optional<std::string> error;
  };

  Task() : state_(std::make_shared<State>()) {}

  bool Done() const { return state_->done; }
  bool failed() const { return state_->error.has_value(); }
  const T& value() const { return state_->value; }
  const std::optional<std::string>& error() const { return state_->error; }

  void Finish(T value) {
    state_->value = std::move(value);
    state_->done = true;
  }
  // Ends with an error, keeping what was made before it.
  void Fail(std::string error, T partial) {
    state_->value = std::move(partial);
    state_->error = std::move(error);
    state_->done = true;
  }

 private:
  std::shared_ptr<State> state_;
};

}  // namespace oj::VessaSdk
