#pragma once
// A keyframe clip: curves over properties of an object or of its children (by relative path),
// and events that call a method by name at given times. Clips are YAML files under
// assets/animations/ (or a level's folder):
//
//   name: idle                         # optional; the file's name otherwise
//   length: 1.2                        # optional; the last key or event otherwise
//   curves:
//     - {property: scale, keys: [[0, [1, 1]], [0.6, [1.1, 1.1]], [1.2, [1, 1]]], interpolation: Smooth}
//     - {path: lid, property: rotation, keys: [[0, 0], [0.5, 30]]}
//     - {path: face, property: sprite, keys: [[0, face-calm], [0.8, face-glad]]}
//     - {path: glow, property: alpha, keys: [[0, 0], [0.3, 1]]}
//     - {path: spark, property: active, keys: [[0, false], [0.5, true]]}
//   events:
//     - {time: 1.2, call: OnBackPressed}
//     - {time: 0.5, call: PlayFx, arg: 3}
//
// Properties: position, position.x, position.y, position.z (local), rotation (local, about z,
// degrees), scale, scale.x, scale.y, active, sprite, color, alpha. Colour, alpha and sprite go
// to the first component of the object whose class registered them with GraphicAccess.
// The length is pure data: it is known whether or not sound can play.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/keyframes.h"
#include "engine/core/asset.h"
#include "engine/core/reflect.h"

namespace oj {

OJ_ENUM(ClipProperty, Position, PositionX, PositionY, PositionZ, Rotation, Scale, ScaleX, ScaleY, Active, Sprite, Color,
        Alpha)

struct ClipCurve {
  std::string path;  // from the animated object; empty for the object itself
  ClipProperty property = ClipProperty::Position;
  int width = 1;  // numbers per key of vector properties (2 or 3)
  Curve values;
  StepCurve<bool> active;
  StepCurve<std::shared_ptr<Asset>> sprites;
  std::string where;  // file and line, for errors found when binding
};

struct ClipEvent {
  float time = 0;
  std::string method;
  CallArg arg;
  std::string where;
};

class AnimationClip : public Asset {
 public:
  // The name the animator reports for this clip ("idle").
  std::string clipName;
  float length = 0;  // seconds
  std::vector<ClipCurve> curves;
  std::vector<ClipEvent> events;
  std::vector<float> eventTimes;  // the events' times, in order

  // Reads a clip; `folder` is where its sprite names are looked up first.
  static std::shared_ptr<AnimationClip> Read(const DataNode& node, const std::filesystem::path& folder,
                                             const std::string& defaultName);
};

// Reads an event argument written in content: a number, true/false or text.
CallArg ReadEventArg(const DataNode& n);

}  // namespace oj
