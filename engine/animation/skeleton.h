#pragma once
// A posed instance of a skeleton: bones with their local pose and their place in skeleton
// space, slots with their attachment and colour, and the skin that names the sprites. The pose
// knows nothing of where it is drawn (the world or a UI canvas).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton_data.h"

namespace oj {

struct Bone {
  const BoneData* data = nullptr;
  int parent = -1;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // local pose
  // Skeleton space: the 2-D matrix [a b; c d] and the origin.
  float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

  Vec2 LocalToWorld(Vec2 p) const { return {a * p.x + b * p.y + worldX, c * p.x + d * p.y + worldY}; }
  // Degrees of the bone's x axis in skeleton space.
  float WorldRotation() const;
};

struct Slot {
  const SlotData* data = nullptr;
  std::string attachmentName;  // "" shows nothing
  Color color;
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& data() const { return *data_; }
  std::vector<Bone>& bones() { return bones_; }
  const std::vector<Bone>& bones() const { return bones_; }
  std::vector<Slot>& slots() { return slots_; }
  const std::vector<Slot>& slots() const { return slots_; }
  Bone* FindBone(std::string_view name);
  Slot* FindSlot(std::string_view name);

  // A skin of the data by name; false when there is none.
  bool SetSkin(std::string_view name);
  void SetSkin(std::shared_ptr<Skin> skin) { skin_ = std::move(skin); }
  const std::shared_ptr<Skin>& skin() const { return skin_; }
  // The attachment a slot shows: from the skin, else from the default skin; null for none.
  const Attachment* GetAttachment(size_t slot) const;

  void SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
  }
  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();
  // Places every bone in skeleton space from the local poses.
  void UpdateWorldTransform();

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  std::shared_ptr<Skin> skin_;
};

}  // namespace oj
