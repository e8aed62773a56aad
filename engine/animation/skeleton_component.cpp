/*
 * Runs a skeleton on game time: Advance moves the animation state on, applies it to the local pose
 * and then refreshes skeleton space, which BoneWorldPosition and DrawItems read. Initialize builds
 * the skeleton and its state as a pair, and the accessors call it first, so both can be used
 * before the first frame. Enabling and disabling add the component to and remove it from the
 * system for skeletons.
 */
#include "engine/animation/skeleton_component.h"

#include "engine/animation/skeleton_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/advance_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace oj {

namespace {
using SkeletonSystem = AdvanceSystem<SkeletonComponent, SystemOrder::Skeletons>;
}  // namespace

// Rebuilding with overwrite replaces both objects, so references taken earlier from skeleton() or
// state() dangle.
void SkeletonComponent::Initialize(bool overwrite) {
  if (skeleton_ && !overwrite) return;
  if (!skeletonData) {
    LogError(Describe() + ": no skeleton data");
    // A single root bone takes the place of null data, so the accessors still have objects to
    // return.
    skeletonData = std::make_shared<SkeletonData>();
    skeletonData->bones.push_back({"root"});
  }
  skeleton_ = std::make_unique<Skeleton>(skeletonData);
  state_ = std::make_unique<AnimationState>(skeletonData);
  if (!initialSkinName.empty() && !skeleton_->SetSkin(initialSkinName))
    LogError(Describe() + ": no skin '" + initialSkinName + "'");
  skeleton_->SetSlotsToSetupPose();
  // Set before Apply so that the first pose already shows the starting animation.
  if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, startingLoop);
  state_->Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
}

Skeleton& SkeletonComponent::skeleton() {
  Initialize();
  return *skeleton_;
}

AnimationState& SkeletonComponent::state() {
  Initialize();
  return *state_;
}

void SkeletonComponent::OnEnable() {
  // Built on first use: content and code may give the data after the component is added.
  engine().system<SkeletonSystem>().Add(this);
}

void SkeletonComponent::OnDisable() { engine().system<SkeletonSystem>().Remove(this); }

void SkeletonComponent::Advance(float dt) {
  // Waits quietly for data that is assigned later; calling Initialize now would log an error and
  // settle on the lone root bone.
  if (!skeleton_ && !skeletonData) return;
  Initialize();
  state_->Update(dt * timeScale);
  if (!skeleton_) return;  // a callback rebuilt or dropped it
  state_->Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
  engine().MarkVisualChange();
}

void SkeletonAnimation::Awake() {
  SkeletonComponent::Awake();
  if (!gameObject().GetComponent<SkeletonRenderer>()) gameObject().AddComponent<SkeletonRenderer>();
}

Vec3 SkeletonComponent::BoneWorldPosition(std::string_view name) {
  const Bone* b = skeleton().FindBone(name);
  if (!b) return transform().position();
  return transform().TransformPoint({b->worldX, b->worldY, 0});
}

std::vector<SkeletonComponent::DrawItem> SkeletonComponent::DrawItems() {
  std::vector<DrawItem> out;
  Skeleton& sk = skeleton();
  for (size_t i = 0; i < sk.slots().size(); ++i) {
    const Attachment* a = sk.GetAttachment(i);
    if (!a) continue;
    const Slot& slot = sk.slots()[i];
    const Bone& b = sk.bones()[static_cast<size_t>(slot.data->bone)];
    // glm indexes columns first, so bone[0] is (a, c), the image of the x axis, and bone[3] is the
    // origin.
    Mat4 bone(1);
    bone[0] = Vec4(b.a, b.c, 0, 0);
    bone[1] = Vec4(b.b, b.d, 0, 0);
    bone[3] = Vec4(b.worldX, b.worldY, 0, 1);
    // Each call multiplies on the right, so a point is scaled, then turned, then moved. With scale
    // 2, rotation 90 and offset (5, 0), the point (1, 0) goes to (2, 0), (0, 2) and finally (5,
    // 2).
    Mat4 att = glm::translate(Mat4(1), Vec3(a->offset, 0));
    att = glm::rotate(att, glm::radians(a->rotation), Vec3(0, 0, 1));
    att = glm::scale(att, Vec3(a->scale, 1));
    out.push_back({i, a, bone * att, slot.color});
  }
  return out;
}

}  // namespace oj
