// Keeps scene objects on the skeleton's bones (a hand that holds a prop), after every update.
#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/animation/skeleton_component.h"
#include "engine/core/behaviour.h"

namespace oj {

class BoneUpdater : public Behaviour {
 public:
  DESCRIBE(BoneUpdater, Behaviour, Optional(skeletonAnimation, boneObjects))

  Ref<SkeletonAnimation> skeletonAnimation;
  std::vector<std::string> bones;           // the skeleton's bones by name, taken at start
  std::vector<Ref<Transform>> boneObjects;  // one per bone, same order

 protected:
  void Start() override {
    if (!skeletonAnimation) return;
    bones.clear();
    for (auto& b : skeletonAnimation->skeleton().bones()) bones.push_back(b.data->name);
  }
  void LateUpdate() override {
    if (!skeletonAnimation || bones.empty()) return;
    Skeleton& s = skeletonAnimation->skeleton();
    const Transform& t = skeletonAnimation->transform();
    for (size_t i = 0; i < bones.size() && i < boneObjects.size() && i < s.bones().size(); ++i) {
      if (!boneObjects[i]) continue;
      const Bone& bone = s.bones()[i];
      boneObjects[i]->SetPosition(t.TransformPoint({bone.worldX, bone.worldY, 0}));
    }
  }
};

}  // namespace oj
