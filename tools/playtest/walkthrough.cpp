/*
 * Turns a YAML list of gestures into an ordered vector of Step records and words each one for
 * messages. LoadSteps reads the file and hands its root node to ParseSteps, which picks a branch
 * by each item's single key and fills only the fields that gesture uses. The helpers throw at the
 * first bad node, so a caller gets either the whole list or an exception, not a partial list.
 */
#include "tools/playtest/walkthrough.h"

#include "engine/core/reflect.h"

namespace oj::playtest {

namespace {

// Rejecting empty scalars here means a parsed wait-for step has a non-empty target, which is how
// Describe tells it from a timed wait.
std::string Text(const DataNode& n, const char* what) {
  if (!n.IsScalar() || n.scalar.empty()) ThrowBadValue(n, what);
  return n.scalar;
}

// The result refers into `map`, so it is valid only while that node lives and stays unchanged.
const DataNode& Need(const DataNode& map, const char* key, const char* step) {
  const DataNode* v = map.Get(key);
  if (!v) throw ContentError(map, std::string(step) + " needs '" + key + "'");
  return *v;
}

// Catches misspelt optional keys, which would otherwise be ignored and leave the default in place.
// For a drag, {from: a, to: b, flik: true} throws "unknown key 'flik' in drag", located at the
// value.
void OnlyKeys(const DataNode& map, std::initializer_list<const char*> keys, const char* step) {
  for (auto& [k, v] : map.map) {
    bool known = false;
    for (const char* key : keys) known |= k == key;
    if (!known) throw ContentError(v, std::string("unknown key '") + k + "' in " + step);
  }
}

}  // namespace

std::string Step::Describe() const {
  switch (kind) {
    case StepKind::Picture:
      return "picture " + name;
    case StepKind::Shot:
      return "shot " + name;
    case StepKind::Tap:
      return "tap " + target;
    case StepKind::Drag:
      return "drag " + target + " to " + to;
    case StepKind::Rub:
      return "rub " + to + " with " + target;
    case StepKind::Hold:
      return "hold " + target + " over " + to;
    case StepKind::Wait:
      // std::to_string prints six decimals, so 1.5 reads "wait 1.500000 s".
      return target.empty() ? "wait " + std::to_string(seconds) + " s" : "wait for " + target;
  }
  return "step";
}

std::vector<Step> ParseSteps(const DataNode& list) {
  if (!list.IsSequence()) ThrowBadValue(list, "a list of steps");
  std::vector<Step> steps;
  for (const DataNode& item : list.items) {
    // Exactly one key per item makes front() below valid and the choice of gesture unambiguous.
    if (!item.IsMap() || item.map.size() != 1) ThrowBadValue(item, "one step such as 'tap: lid'");
    const auto& [key, v] = item.map.front();
    Step s;
    s.where = item.Where();
    if (key == "picture" || key == "shot") {
      s.kind = key == "picture" ? StepKind::Picture : StepKind::Shot;
      s.name = Text(v, "a name");
    } else if (key == "tap") {
      s.kind = StepKind::Tap;
      s.target = Text(v, "an object path");
    } else if (key == "drag") {
      s.kind = StepKind::Drag;
      if (!v.IsMap()) ThrowBadValue(v, "{from: path, to: path}");
      OnlyKeys(v, {"from", "to", "via", "flick"}, "drag");
      s.target = Text(Need(v, "from", "drag"), "an object path");
      s.to = Text(Need(v, "to", "drag"), "an object path");
      if (const DataNode* via = v.Get("via")) {
        if (!via->IsSequence()) ThrowBadValue(*via, "a list of paths");
        for (auto& p : via->items) s.via.push_back(Text(p, "an object path"));
      }
      if (const DataNode* f = v.Get("flick")) s.flick = ParseBool(*f);
    } else if (key == "rub") {
      s.kind = StepKind::Rub;
      if (!v.IsMap()) ThrowBadValue(v, "{with: path, over: path}");
      OnlyKeys(v, {"with", "over", "passes"}, "rub");
      s.target = Text(Need(v, "with", "rub"), "an object path");
      s.to = Text(Need(v, "over", "rub"), "an object path");
      if (const DataNode* p = v.Get("passes")) s.passes = ParseInt(*p);
    } else if (key == "hold") {
      s.kind = StepKind::Hold;
      if (!v.IsMap()) ThrowBadValue(v, "{item: path, over: path, seconds: s}");
      OnlyKeys(v, {"item", "over", "seconds"}, "hold");
      s.target = Text(Need(v, "item", "hold"), "an object path");
      s.to = Text(Need(v, "over", "hold"), "an object path");
      s.seconds = ParseFloat(Need(v, "seconds", "hold"));
    } else if (key == "wait") {
      s.kind = StepKind::Wait;
      // A map waits for an object and leaves seconds at 0; anything else must parse as a number
      // and leaves target empty.
      if (v.IsMap()) {
        OnlyKeys(v, {"for"}, "wait");
        s.target = Text(Need(v, "for", "wait"), "an object path");
      } else {
        s.seconds = ParseFloat(v);
      }
    } else {
      throw ContentError(item, "unknown step '" + key + "'");
    }
    steps.push_back(std::move(s));
  }
  return steps;
}

std::vector<Step> LoadSteps(const std::filesystem::path& file) {
  DataNode n = LoadYamlFile(file.string());
  // An empty document counts as no steps; ParseSteps accepts only a sequence, so this check has to
  // come first.
  if (n.IsNull()) return {};
  return ParseSteps(n);
}

}  // namespace oj::playtest
