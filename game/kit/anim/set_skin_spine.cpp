// An authoring test of skin combination: pressing space dresses the skeleton in `skins` and
// plays `anim` looping.
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "game/kit/anim/skin_combination.h"

namespace oj {

// Start looks up the skeleton and renderer on this same object, and Update uses what it found at
// each key press, so a skeleton component added after Start is not seen.
class SetSkinSpine : public Behaviour {
 public:
  DESCRIBE(SetSkinSpine, Behaviour, Optional(skins, anim, Type))

  Ref<SkeletonAnimation> skeletonAnimation;
  Ref<SkeletonGraphic> skeletonGraphic;
  Ref<Renderer> mesh;
  std::shared_ptr<Skin> characterSkin;
  std::vector<std::string> skins;  // skin names
  std::string anim;                // played looping after dressing
  SkinSpineType Type = SkinSpineType::Hero;

 protected:
  void Start() override {
    skeletonAnimation = gameObject().GetComponent<SkeletonAnimation>();
    skeletonGraphic = gameObject().GetComponent<SkeletonGraphic>();
    mesh = gameObject().GetComponent<Renderer>();
  }
  void Update() override {
    Input* input = engine().findSystem<Input>();
    if (!input || !input->GetKeyDown("Space")) return;
    // The world skeleton wins when the object has both kinds; with neither, the press does
    // nothing.
    SkeletonComponent* target = skeletonAnimation ? static_cast<SkeletonComponent*>(skeletonAnimation.get())
                                                  : static_cast<SkeletonComponent*>(skeletonGraphic.get());
    if (!target) return;
    // Dressing comes first because Combine puts the slots back in their setup pose; the animation
    // then starts from that clean pose.
    characterSkin = skins::Combine(*target, skins, Type);
    target->state().SetAnimation(0, anim, true);
  }
};

}  // namespace oj
