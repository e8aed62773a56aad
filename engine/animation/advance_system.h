#pragma once
// Advances every running component of one kind (animators, skeletons) once a frame by the game
// time step, with routines and tweens. Components add themselves when enabled and leave when
// disabled; one destroyed meanwhile is passed over.
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/tween_system.h"

namespace oj {

template <class T, SystemOrder Slot>
class AdvanceSystem final : public System {
 public:
  explicit AdvanceSystem(Engine& engine) : engine_(engine) {
    engine.system<TweenSystem>();  // made up front: clip events and callbacks may start tweens
  }
  SystemOrder order() const override { return Slot; }
  void Add(T* c) { list_.push_back({c->life(), c}); }
  void Remove(T* c) {
    std::erase_if(list_, [c](const Entry& e) { return e.item == c; });
  }
  void OnAnimate() override {
    auto list = list_;  // an advance may enable, disable or destroy others
    for (auto& e : list)
      if (e.life->target && e.item->isActiveAndEnabled()) e.item->Advance(engine_.time().delta);
  }

 private:
  struct Entry {
    std::shared_ptr<Life> life;
    T* item;
  };
  Engine& engine_;
  std::vector<Entry> list_;
};

}  // namespace oj
