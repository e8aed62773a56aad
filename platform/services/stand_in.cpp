/*
 * Keeps a queue of deferred callbacks and a table of failure counts. Answer stamps each callback
 * with a due time on the host clock, and Poll advances that clock and runs what is due.
 */
#include "platform/services/stand_in.h"

#include <algorithm>

namespace oj::platform {

bool StandIn::ShouldFail(const std::string& call) {
  auto it = failing_.find(call);
  if (it == failing_.end() || it->second == 0) return false;
  // A negative count is left alone, so it keeps failing; 2 fails twice and then stays at 0.
  if (it->second > 0) --it->second;
  return true;
}

void StandIn::Answer(std::function<void()> fn, double delay) {
  answers_.push_back({now_ + std::max(0.0, delay), nextOrder_++, std::move(fn)});
}

void StandIn::Poll(double realSeconds) {
  now_ += realSeconds;
  journal_.SetTime(now_);
  // Answers queued while delivering wait for the next poll.
  std::vector<Pending> due;
  std::vector<Pending> later;
  for (auto& a : answers_) (a.due <= now_ + 1e-9 ? due : later).push_back(std::move(a));
  // The queue is settled before the first callback runs, so a callback may call Answer safely.
  answers_ = std::move(later);
  std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
    return a.due < b.due || (a.due == b.due && a.order < b.order);
  });
  for (auto& a : due) a.fn();
}

}  // namespace oj::platform
