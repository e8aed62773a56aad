#pragma once
// The outcome of an asynchronous call of an outside service, delivered on a later frame.
#include <string>

namespace oj::platform {

enum class TaskStatus { Completed, Canceled, Faulted };

template <class T>
struct TaskResult {
  TaskStatus status = TaskStatus::Completed;
  T value{};
  int errorCode = 0;
  std::string errorMessage;  // set when faulted
};

}  // namespace oj::platform
