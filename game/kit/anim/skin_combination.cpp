/*
 * Looks each name up in the skeleton's data, and returns a skin object separate from the one the
 * skeleton wears.
 */
#include "game/kit/anim/skin_combination.h"

namespace oj::skins {

std::shared_ptr<Skin> Combine(SkeletonComponent& skeleton, const std::vector<std::string>& names, SkinSpineType type) {
  Skeleton& s = skeleton.skeleton();
  std::shared_ptr<Skin> character;
  if (type == SkinSpineType::Hero) {
    character = std::make_shared<Skin>("hero-base");
    for (auto& name : names)
      if (auto skin = s.data().FindSkin(name)) character->AddSkin(*skin);
  }
  auto combined = std::make_shared<Skin>("hero-combined");
  // For a type other than Hero nothing is added, so the skeleton wears an empty combined skin.
  if (character) combined->AddSkin(*character);
  s.SetSkin(combined);
  s.SetSlotsToSetupPose();
  return character;
}

}  // namespace oj::skins
