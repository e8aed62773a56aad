#pragma once
// A character's look built from a list of skin names: the named skins of the skeleton's data,
// in order, make up "hero-base", which a new "hero-combined" skin receives and the skeleton
// wears, slots back in their setup pose.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/skeleton_component.h"
#include "engine/core/reflect.h"

namespace oj {

OJ_ENUM(SkinSpineType, Hero = 0)

namespace skins {

// Returns the character skin ("hero-base"; null unless `type` is Hero). A name the data does
// not hold adds nothing.
std::shared_ptr<Skin> Combine(SkeletonComponent& skeleton, const std::vector<std::string>& names, SkinSpineType type);

}  // namespace skins
}  // namespace oj
