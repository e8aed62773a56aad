#pragma once
// Walkthroughs and scripts: how a person would play, as gestures on what is drawn.
//
//   - picture: thumbnail          # a named picture (thumbnail, hint)
//   - shot: opened-lid            # a screenshot for looking at (scripts)
//   - tap: lid
//   - drag: {from: pencils/red, to: case/slot1, via: [desk/corner]}
//   - drag: {from: worm, to: fence, flick: true}   # let go while still moving
//   - rub: {with: sponge, over: window, passes: 6}
//   - hold: {item: can, over: pot, seconds: 2}
//   - wait: 1.5                   # seconds, or {for: path} until it is drawn
//
// Targets are object paths from the scene root, as in scene files.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/data.h"

namespace oj::playtest {

enum class StepKind { Picture, Shot, Tap, Drag, Rub, Hold, Wait };

struct Step {
  StepKind kind = StepKind::Wait;
  std::string where;             // file:line, for failure messages
  std::string target;            // tap target, drag from, rub tool, hold item, wait-for object
  std::string to;                // drag to, rub surface, hold over
  std::vector<std::string> via;  // drag waypoints
  float seconds = 0;             // hold, wait
  int passes = 0;                // rub strokes over the surface; 0 lets the player choose
  bool flick = false;            // drag: the finger lifts in its last moving frame
  std::string name;              // picture or shot name

  std::string Describe() const;
};

// Throws ContentError naming file and line for an unknown step or a bad value.
std::vector<Step> ParseSteps(const DataNode& list);
std::vector<Step> LoadSteps(const std::filesystem::path& file);

}  // namespace oj::playtest
