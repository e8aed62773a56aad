#pragma once
// An animator's state machine, a YAML file under assets/animators/ (or a level's folder):
//
//   entry: open                          # the first state otherwise
//   triggers: [OnHide]
//   bools: [Busy]
//   states:
//     - {name: open, clip: ui/popup/open}
//     - {name: idle, clip: ui/popup/idle, loop: true}
//     - {name: hide, clip: ui/popup/hide, speed: 1.5}
//   transitions:
//     - {from: open, to: idle}                        # when the clip ends
//     - {from: idle, to: hide, trigger: OnHide}
//     - {from: Any State, to: idle, bool: Busy, value: false}
//     - {from: idle, to: open, trigger: Again, exitTime: 0.5}
//
// A transition without a trigger or a bool waits for the end of the clip (exit time 1). An
// exit time is in passes of the clip (normalised time). "Any State" transitions are tried
// first, and never lead back into the state that is playing.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace oj {

class AnimatorController : public Asset {
 public:
  struct State {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1;
    bool loop = false;
  };
  struct Transition {
    int from = -1;  // -1: any state
    int to = 0;
    std::string trigger;
    std::string boolName;
    bool boolValue = true;
    float exitTime = -1;  // in passes; below 0 none
  };

  std::vector<State> states;
  std::vector<Transition> transitions;
  std::vector<std::string> triggers;
  std::vector<std::string> bools;
  int entry = 0;

  // A state by its name or "Base Layer.name"; -1 when none.
  int FindState(std::string_view name) const;
  bool HasTrigger(std::string_view name) const;
  bool HasBool(std::string_view name) const;

  static std::shared_ptr<AnimatorController> Read(const DataNode& node, const std::filesystem::path& folder);
};

}  // namespace oj
