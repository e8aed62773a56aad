#pragma once
// Runs every free-standing tween once a frame, with routines, in the order they were made, so
// that of two tweens on one property the later one writes last.
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/tweener.h"

namespace oj {

class TweenSystem final : public System {
 public:
  explicit TweenSystem(Engine& engine) : engine_(engine) {}
  SystemOrder order() const override { return SystemOrder::Tweens; }

  void Add(std::shared_ptr<Tweener> tween) { tweens_.push_back(std::move(tween)); }
  // Ends every tween that writes `target`; returns how many.
  int Kill(const void* target, bool complete);
  // Tweens still running (sequences count once).
  int ActiveCount() const;

  void OnAnimate() override;

 private:
  Engine& engine_;
  std::vector<std::shared_ptr<Tweener>> tweens_;
};

}  // namespace oj
