/*
 * Both CallStart overloads choose which list names() yields, and Rebuild then combines those skins
 * onto the skeleton that is set.
 */
#include "game/kit/anim/mix_and_match_skin.h"

namespace oj {

void MixAndMatchSkin::CallStart(const std::string& id) {
  external_ = nullptr;
  ID.clear();
  ID.push_back(id);
  Rebuild();
}

void MixAndMatchSkin::CallStart(std::vector<std::string>& ids) {
  // Only the address is kept, so the caller's vector must outlive every later names() call, until
  // a single-id call resets external_.
  external_ = &ids;
  Rebuild();
}

void MixAndMatchSkin::Rebuild() {
  if (!mesh) mesh = gameObject().GetComponent<Renderer>();
  SkeletonComponent* target = skeletonAnimation ? static_cast<SkeletonComponent*>(skeletonAnimation.get())
                                                : static_cast<SkeletonComponent*>(skeletonGraphic.get());
  if (!target) return;
  characterSkin = skins::Combine(*target, names(), Type);
}

}  // namespace oj
