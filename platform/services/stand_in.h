#pragma once
// What every local stand-in for an outside service shares: a journal of its calls, answers
// that wait for a later host frame (never inside the call that caused them), and a switch that
// makes chosen calls fail.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/services/journal.h"

namespace oj::platform {

class StandIn {
 public:
  explicit StandIn(std::string name) : journal_(std::move(name)) {}
  virtual ~StandIn() = default;
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;

  Journal& journal() { return journal_; }

  // Makes the next `times` calls of that kind fail (-1: every one from now on; 0: none).
  void FailCalls(const std::string& call, int times = -1) { failing_[call] = times; }
  void ClearFailures() { failing_.clear(); }

  // Advances host time and delivers every answer that has come due. The host calls it once a
  // frame, also while the game is suspended.
  virtual void Poll(double realSeconds);
  int PendingAnswers() const { return static_cast<int>(answers_.size()); }
  double now() const { return now_; }

 protected:
  // True when this call should fail; consumes one of a limited number of failures.
  bool ShouldFail(const std::string& call);
  // Queues an answer for a later poll, `delay` seconds of host time from now (at least one poll).
  void Answer(std::function<void()> fn, double delay = 0);
  void Write(const std::string& call, OrderedJson fields = nullptr) { journal_.Write(call, std::move(fields)); }

 private:
  struct Pending {
    double due;
    std::uint64_t order;
    std::function<void()> fn;
  };
  Journal journal_;
  std::map<std::string, int> failing_;
  std::vector<Pending> answers_;
  std::uint64_t nextOrder_ = 0;
  double now_ = 0;
};

}  // namespace oj::platform
