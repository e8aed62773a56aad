#pragma once
// A kernel or a piece of popcorn flying from where it was made to where it lands, frame by frame
// on game time: the straight line from start to end, lifted by `arc` times sin(pi t) on y. At
// the end it sits exactly on the end point and is switched off.
#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"

namespace oj::kernel_flight {

// A copy of one of `models`, picked at random, under the model's parent at world point `at`,
// upright and still hidden; null when there is none to copy.
GameObject* SpawnCopy(Behaviour& owner, const std::vector<Ref<Transform>>& models, Vec3 at);

Routine Fly(Behaviour& owner, Transform& piece, Vec3 end, float seconds, float arc, std::function<void()> landed);

}  // namespace oj::kernel_flight
