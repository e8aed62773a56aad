#pragma once
// Reports that reach the level while play is frozen (a loss waiting for its revive, a popup, the
// skip offer, loading) wait here and are applied, in the order they came, once play goes on, so
// that a task finished at the wrong moment is never lost. A report whose owner has gone by then
// is dropped with it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"

namespace oj {

class ResumeQueue {
 public:
  void Hold(const Handled& owner, std::function<void()> report);
  // Applies the oldest held report whose owner still lives; false when none was left.
  bool ApplyNext();
  int size() const { return static_cast<int>(held_.size()); }

 private:
  struct Held {
    std::shared_ptr<Life> owner;
    std::function<void()> report;
  };
  std::vector<Held> held_;
};

}  // namespace oj
