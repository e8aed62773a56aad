#pragma once
// Dresses a character from a list of skin names (a band member with the instrument it holds).
#include <memory>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "game/kit/anim/skin_combination.h"

namespace oj {

class MixAndMatchSkin : public Behaviour {
 public:
  DESCRIBE(MixAndMatchSkin, Behaviour, Optional(skeletonAnimation, skeletonGraphic, mesh, ID, Type))

  // One skin: the list becomes just `id`, then the look is rebuilt.
  void CallStart(const std::string& id);
  // The list becomes the caller's own list (not a copy), then the look is rebuilt.
  void CallStart(std::vector<std::string>& ids);

  Ref<SkeletonAnimation> skeletonAnimation;
  Ref<SkeletonGraphic> skeletonGraphic;  // used when skeletonAnimation is empty
  Ref<Renderer> mesh;                    // the drawn skeleton, fetched from its own object
  std::shared_ptr<Skin> characterSkin;   // the skin built from the list
  std::vector<std::string> ID;           // skin names
  SkinSpineType Type = SkinSpineType::Hero;

  // The list the look is built from: the caller's own after CallStart(ids).
  const std::vector<std::string>& names() const { return external_ ? *external_ : ID; }

 private:
  void Rebuild();

  std::vector<std::string>* external_ = nullptr;
};

}  // namespace oj
