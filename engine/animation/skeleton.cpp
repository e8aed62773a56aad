/*
 * Holds the current pose of a skeleton over shared, constant data. The setup-pose methods copy the
 * data's values into the bones and slots, callers may then change the local values, and
 * UpdateWorldTransform derives skeleton space from them. Local changes do not show in the matrices
 * until that last call.
 */
#include "engine/animation/skeleton.h"

#include <cmath>

namespace oj {

// The bone's x axis lands on (a, c), so the angle comes from there and lies within -180 to 180;
// full turns are lost.
float Bone::WorldRotation() const { return glm::degrees(std::atan2(c, a)); }

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  bones_.resize(data_->bones.size());
  for (size_t i = 0; i < bones_.size(); ++i) {
    // Points into the shared data, which data_ keeps alive for as long as the skeleton.
    bones_[i].data = &data_->bones[i];
    bones_[i].parent = data_->bones[i].parent;
  }
  slots_.resize(data_->slots.size());
  for (size_t i = 0; i < slots_.size(); ++i) slots_[i].data = &data_->slots[i];
  SetToSetupPose();
  UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
  int i = data_->FindBone(name);
  return i < 0 ? nullptr : &bones_[static_cast<size_t>(i)];
}

Slot* Skeleton::FindSlot(std::string_view name) {
  int i = data_->FindSlot(name);
  return i < 0 ? nullptr : &slots_[static_cast<size_t>(i)];
}

bool Skeleton::SetSkin(std::string_view name) {
  auto skin = data_->FindSkin(name);
  if (!skin) return false;
  skin_ = std::move(skin);
  return true;
}

const Attachment* Skeleton::GetAttachment(size_t slot) const {
  const std::string& name = slots_[slot].attachmentName;
  if (name.empty()) return nullptr;
  const int s = static_cast<int>(slot);
  // The fallback is per attachment, so a skin need only hold what differs from the default one.
  if (skin_)
    if (const Attachment* a = skin_->GetAttachment(s, name)) return a;
  if (const Skin* d = data_->DefaultSkin()) return d->GetAttachment(s, name);
  return nullptr;
}

void Skeleton::SetBonesToSetupPose() {
  for (Bone& b : bones_) {
    b.x = b.data->x;
    b.y = b.data->y;
    b.rotation = b.data->rotation;
    b.scaleX = b.data->scaleX;
    b.scaleY = b.data->scaleY;
  }
}

void Skeleton::SetSlotsToSetupPose() {
  for (Slot& s : slots_) {
    s.attachmentName = s.data->attachment;
    s.color = s.data->color;
  }
}

void Skeleton::UpdateWorldTransform() {
  // Parents come before their children in the list.
  for (Bone& b : bones_) {
    const float r = glm::radians(b.rotation);
    const float la = std::cos(r) * b.scaleX, lb = -std::sin(r) * b.scaleY;
    const float lc = std::sin(r) * b.scaleX, ld = std::cos(r) * b.scaleY;
    if (b.parent < 0) {
      b.a = la, b.b = lb, b.c = lc, b.d = ld;
      b.worldX = b.x;
      b.worldY = b.y;
      continue;
    }
    const Bone& p = bones_[static_cast<size_t>(b.parent)];
    // Reads the parent's matrix from this same pass, so a child placed ahead of its parent would
    // follow the old pose. With a parent at the origin turned 90 degrees (a = 0, b = -1, c = 1, d
    // = 0), a child at (2, 0) lands at (0, 2).
    b.worldX = p.a * b.x + p.b * b.y + p.worldX;
    b.worldY = p.c * b.x + p.d * b.y + p.worldY;
    b.a = p.a * la + p.b * lc;
    b.b = p.a * lb + p.b * ld;
    b.c = p.c * la + p.d * lc;
    b.d = p.c * lb + p.d * ld;
  }
}

}  // namespace oj
