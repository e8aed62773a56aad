/*
 * Turns an animator's YAML map into a checked state machine whose transitions refer to states by
 * index. Read takes the trigger and bool names first, then the states, then the entry and the
 * transitions, because the later sections are checked against the earlier ones. Any error throws
 * out of Read, so a caller gets a whole controller or none. The reader registered at the bottom
 * passes the file's own folder as the scope for loading clips.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

#include "engine/animation/data_reading.h"

namespace oj {

namespace {

constexpr std::string_view kLayerPrefix = "Base Layer.";
constexpr std::string_view kAnyState = "Any State";

using data_reading::CheckKeys;
using data_reading::Text;

// A missing key gives an empty list, while a key that is present but not a list is refused.
std::vector<std::string> Names(const DataNode* n) {
  std::vector<std::string> out;
  if (!n) return out;
  if (!n->IsSequence()) ThrowBadValue(*n, "a list of names");
  for (const DataNode& i : n->items) out.push_back(Text(i, "a name"));
  return out;
}

}  // namespace

// The prefix is stripped before an exact, case-sensitive compare, so "Base Layer.idle" and "idle"
// give the same index. Transitions store these indices, so reordering states after reading would
// redirect them.
int AnimatorController::FindState(std::string_view name) const {
  if (name.starts_with(kLayerPrefix)) name.remove_prefix(kLayerPrefix.size());
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

bool AnimatorController::HasTrigger(std::string_view name) const {
  return std::find(triggers.begin(), triggers.end(), name) != triggers.end();
}

bool AnimatorController::HasBool(std::string_view name) const {
  return std::find(bools.begin(), bools.end(), name) != bools.end();
}

std::shared_ptr<AnimatorController> AnimatorController::Read(const DataNode& node,
                                                             const std::filesystem::path& folder) {
  CheckKeys(node, {"entry", "triggers", "bools", "states", "transitions"}, "an animator");
  auto c = std::make_shared<AnimatorController>();
  c->triggers = Names(node.Get("triggers"));
  c->bools = Names(node.Get("bools"));
  const DataNode* states = node.Get("states");
  // An empty list is refused here so that the default entry, index 0, refers to a real state.
  if (!states || !states->IsSequence() || states->items.empty())
    throw ContentError(node, "an animator needs a list of 'states'");
  for (const DataNode& s : states->items) {
    CheckKeys(s, {"name", "clip", "speed", "loop"}, "a state");
    State st;
    const DataNode* name = s.Get("name");
    const DataNode* clip = s.Get("clip");
    if (!name || !clip) throw ContentError(s, "a state needs 'name' and 'clip'");
    st.name = Text(*name, "a state name");
    // Runs before the new state is appended, so the lookup sees only earlier states and a hit is a
    // true duplicate.
    if (c->FindState(st.name) >= 0) throw ContentError(*name, "a second state named '" + st.name + "'");
    st.clip = std::dynamic_pointer_cast<AnimationClip>(
        Resources::Load(typeid(AnimationClip), Text(*clip, "a clip name"), AssetScope{folder}));
    // The cast gives null for an asset of another type as well as for no asset, so both end here.
    if (!st.clip) throw ContentError(*clip, "unknown clip '" + clip->scalar + "'");
    if (const DataNode* v = s.Get("speed")) st.speed = ParseFloat(*v);
    if (const DataNode* v = s.Get("loop")) st.loop = ParseBool(*v);
    c->states.push_back(std::move(st));
  }
  // Used only once the states are complete, so a transition may name a state listed anywhere in
  // the file.
  auto stateAt = [&](const DataNode& n) {
    int i = c->FindState(Text(n, "a state name"));
    if (i < 0) throw ContentError(n, "unknown state '" + n.scalar + "'");
    return i;
  };
  if (const DataNode* e = node.Get("entry")) c->entry = stateAt(*e);
  if (const DataNode* transitions = node.Get("transitions")) {
    if (!transitions->IsSequence()) ThrowBadValue(*transitions, "a list of transitions");
    for (const DataNode& t : transitions->items) {
      CheckKeys(t, {"from", "to", "trigger", "bool", "value", "exitTime"}, "a transition");
      Transition tr;
      const DataNode* from = t.Get("from");
      const DataNode* to = t.Get("to");
      if (!from || !to) throw ContentError(t, "a transition needs 'from' and 'to'");
      // Any State is compared before the lookup because it is stored as -1, which stateAt would
      // reject as unknown.
      tr.from = Text(*from, "a state name") == kAnyState ? -1 : stateAt(*from);
      tr.to = stateAt(*to);
      if (const DataNode* v = t.Get("trigger")) {
        tr.trigger = Text(*v, "a trigger name");
        if (!c->HasTrigger(tr.trigger)) throw ContentError(*v, "unknown trigger '" + tr.trigger + "'");
      }
      if (const DataNode* v = t.Get("bool")) {
        tr.boolName = Text(*v, "a bool name");
        if (!c->HasBool(tr.boolName)) throw ContentError(*v, "unknown bool '" + tr.boolName + "'");
      }
      if (const DataNode* v = t.Get("value")) {
        // Relies on 'bool' having been read just above; without 'value' the transition waits for
        // true.
        if (tr.boolName.empty()) throw ContentError(*v, "'value' goes with 'bool'");
        tr.boolValue = ParseBool(*v);
      }
      if (const DataNode* v = t.Get("exitTime")) tr.exitTime = ParseFloat(*v);
      // With no condition at all the transition gets exit time 1: {from: open, to: idle} leaves
      // after one full pass. With trigger OnHide and no exitTime it keeps -1 and does not wait for
      // the clip. A negative exitTime in the file counts as none.
      if (tr.trigger.empty() && tr.boolName.empty() && tr.exitTime < 0) {
        if (tr.from < 0) throw ContentError(t, "an Any State transition needs a trigger or a bool");
        tr.exitTime = 1;
      }
      c->transitions.push_back(std::move(tr));
    }
  }
  return c;
}

namespace {
// The initialiser runs during static initialisation, which puts the reader in place without an
// explicit call.
const bool kRegistered = [] {
  RegisterYamlKind<AnimatorController>("animator", "animators",
                                       [](const DataNode& root, const std::filesystem::path& file) {
                                         return AnimatorController::Read(root, file.parent_path());
                                       });
  return true;
}();
}  // namespace

}  // namespace oj
