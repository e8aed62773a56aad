#pragma once
// Cut-out skeletons: bones in a tree, slots that draw one attachment (a sprite) each in draw
// order, skins that say which sprite each slot's attachment is, and animations that key bones
// and slots over time with the same keyframe curves as clips. A YAML file under
// assets/skeletons/ (or a level's folder); positions in units, angles in degrees:
//
//   bones:
//     - {name: root}
//     - {name: arm, parent: root, at: [0.5, 1], turn: 30, scale: [1, 1]}
//   slots:                                   # in draw order, back to front
//     - {name: hand, bone: arm, attachment: instrument, color: "#ffffff"}
//   skins:
//     default: {hand: {instrument: hand-empty}}
//     Guitar: {hand: {instrument: {sprite: guitar, at: [0.2, 0], turn: 10}}}
//   animations:
//     Idle:
//       duration: 1                          # optional; the last key or event otherwise
//       bones: {arm: {rotate: [[0, 0], [0.5, 20], [1, 0]], translate: [[0, [0, 0]]], scale: [[0, [1, 1]]]}}
//       slots: {hand: {attachment: [[0, instrument], [0.8, null]], color: [[0, "#ffffff"]]}}
//       events: [{time: 0.5, name: beat, int: 1, float: 0.5, string: loud}]
//
// Bone keys are offsets from the setup pose (rotate and translate add, scale multiplies).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/keyframes.h"
#include "engine/core/asset.h"

namespace oj {

class Skeleton;

struct BoneData {
  std::string name;
  int parent = -1;
  float x = 0, y = 0;  // units from the parent bone
  float rotation = 0;  // degrees
  float scaleX = 1, scaleY = 1;
};

struct SlotData {
  std::string name;
  int bone = 0;
  std::string attachment;  // shown in the setup pose; empty for none
  Color color;
};

struct Attachment {
  std::string spriteName;
  std::shared_ptr<Asset> sprite;  // null until the drawing module's sprites can be loaded
  Vec2 offset{0, 0};              // units in the bone's space
  float rotation = 0;             // degrees
  Vec2 scale{1, 1};
};

// Which attachment each slot's attachment names stand for.
class Skin {
 public:
  explicit Skin(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  void SetAttachment(int slot, const std::string& name, Attachment attachment);
  const Attachment* GetAttachment(int slot, std::string_view name) const;
  // Copies every attachment of `other` into this skin; later skins replace what earlier ones
  // gave for the same slot and name.
  void AddSkin(const Skin& other);
  // Names of the skins added, in order.
  const std::vector<std::string>& addedSkins() const { return added_; }
  size_t size() const { return attachments_.size(); }

 private:
  std::string name_;
  std::map<std::pair<int, std::string>, Attachment, std::less<>> attachments_;
  std::vector<std::string> added_;
};

struct SkeletonEventData {
  float time = 0;
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

class SkeletalAnimation {
 public:
  struct BoneTimeline {
    int bone = 0;
    Curve rotate{1}, translate{2}, scale{2};
  };
  struct SlotTimeline {
    int slot = 0;
    StepCurve<std::string> attachment;  // "" hides the slot
    Curve color{4};
  };

  std::string name;
  float duration = 0;  // seconds
  std::vector<BoneTimeline> bones;
  std::vector<SlotTimeline> slots;
  std::vector<SkeletonEventData> events;
  std::vector<float> eventTimes;

  // Poses the skeleton at `time` seconds into the animation (bones from their setup pose).
  void Apply(Skeleton& skeleton, float time) const;
};

class SkeletonData : public Asset {
 public:
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<std::shared_ptr<Skin>> skins;  // "default" first when there is one
  std::vector<SkeletalAnimation> animations;

  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  std::shared_ptr<Skin> FindSkin(std::string_view name) const;
  const Skin* DefaultSkin() const;
  const SkeletalAnimation* FindAnimation(std::string_view name) const;

  static std::shared_ptr<SkeletonData> Read(const DataNode& node, const std::filesystem::path& folder);
};

}  // namespace oj
