#pragma once
// Plays an animator controller on its object: one state at a time, on game time.
//
// It writes only the properties its clips key, freezes while it is disabled, starts again from
// the entry state with its triggers cleared when its object is shown again, names the clip it
// plays, and fires each clip event exactly once per pass of the clip, also when a frame steps
// past it or wraps round a loop. Events call a method by name on the components of its object.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/reflect.h"

namespace oj {

class Animator : public Component {
  DESCRIBE(Animator, Component, Required(controller), Optional(speed))

  // Sets a trigger; it stays set until a transition uses it or it is reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  // Jumps to a state ("idle" or "Base Layer.idle") at a normalised time.
  void Play(std::string_view state, float normalizedTime = 0);

  // The name of the clip playing, or "" when none.
  std::string GetCurrentClipName() const;
  std::string GetCurrentStateName() const;
  bool IsInState(std::string_view name) const;
  // Passes of the current clip played so far (1 at the end of a one-shot clip).
  float GetNormalizedTime() const;
  // Seconds of the current clip.
  float GetCurrentClipLength() const;

  // One frame of `dt` game seconds (the animation system calls it while the animator runs).
  void Advance(float dt);

  std::shared_ptr<AnimatorController> controller;
  float speed = 1;  // multiplies every state's speed

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Binding {
    const ClipCurve* curve = nullptr;
    std::shared_ptr<Life> life;  // of the written transform or component
    Transform* transform = nullptr;
    Component* graphic = nullptr;
  };

  void Enter(int state, float normalizedTime);
  void Bind();
  void Sample(float clipTime);
  void FireEvents(double from, double to);
  void CheckTransitions();
  const AnimatorController::State* state() const;

  int state_ = -1;
  double time_ = 0;    // seconds into the state, counting every pass
  bool fresh_ = true;  // entered and not yet advanced: events at 0 are still due
  std::uint64_t generation_ = 0;
  bool heldAtEnd_ = false;  // a clip that does not loop was last sampled at its end
  bool hiddenStop_ = false;
  std::set<std::string, std::less<>> triggers_;
  std::set<std::string, std::less<>> bools_;
  std::vector<Binding> bindings_;
};

}  // namespace oj
