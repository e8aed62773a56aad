#pragma once
// Routines and delayed calls, each owned by a component and ended with it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace oj {

class Engine;
class Component;
class GameObject;

using RoutineId = std::uint64_t;
using CallId = std::uint64_t;

enum class Clock { Game, Real };

class Scheduler {
 public:
  explicit Scheduler(Engine& engine) : engine_(engine) {}
  ~Scheduler();

  // Starts a routine owned by `owner`: it runs at once up to its first wait.
  RoutineId Start(Component* owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component* owner);
  // Stops the routines of every component of the object (it was hidden).
  void StopAllOnObject(const GameObject* object);
  bool Running(RoutineId id) const;
  int RoutineCount() const;

  // Calls `fn` after `delay` seconds on the given clock, and then every `repeat` seconds when
  // repeat > 0. A delay of zero waits for a later frame.
  CallId After(const Handled* owner, float delay, std::function<void()> fn, Clock clock = Clock::Game, float repeat = 0,
               std::string name = {});
  void Cancel(CallId id);
  // Cancels calls of `owner`, all of them or those of one name.
  void CancelOwned(const Handled* owner, std::string_view name = {});
  bool IsPending(const Handled* owner, std::string_view name) const;
  int CallCount() const;

  // Frame phases.
  void RunCalls();
  void RunRoutines();
  void RunEndOfFrame();

  Engine& engine() { return engine_; }
  void OnWait(RoutineState& state);

 private:
  struct Entry {
    RoutineId id;
    std::shared_ptr<Life> owner;
    const Component* ownerPtr;
    Routine::Handle root;
    std::shared_ptr<RoutineState> state;
  };
  struct Call {
    CallId id;
    std::shared_ptr<Life> owner;
    const Handled* ownerPtr;
    bool owned;
    double due;
    Clock clock;
    float repeat;
    std::uint64_t frame;
    std::string name;
    std::function<void()> fn;
    bool cancelled = false;
  };

  void Resume(Entry& e);
  void Finish(Entry& e);
  bool Ready(const RoutineState& s) const;
  double Now(Clock c) const;

  Engine& engine_;
  std::vector<Entry> routines_;
  std::vector<std::shared_ptr<Call>> calls_;
  RoutineId nextRoutine_ = 0;
  CallId nextCall_ = 0;
};

}  // namespace oj
