/*
 * Keeps reports in arrival order; each ApplyNext call runs at most one.
 */
#include "game/shell/resume_queue.h"

namespace oj {

void ResumeQueue::Hold(const Handled& owner, std::function<void()> report) {
  if (report) held_.push_back({owner.life(), std::move(report)});
}

bool ResumeQueue::ApplyNext() {
  while (!held_.empty()) {
    Held next = std::move(held_.front());
    // Removed before it runs, so a report may itself call Hold.
    held_.erase(held_.begin());
    if (!next.owner->target) continue;
    next.report();
    return true;
  }
  return false;
}

}  // namespace oj
