#pragma once
// A kernel or a piece of popcorn flying from where it was made to where it lands, frame by frame
// on game time: the straight line from start to end, lifted by `arc` times sin(pi t) on y. At
// the end it sits exactly on the end point and is switched off.
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"

namespace oj::kernel_flight {

Routine Fly(Behaviour& owner, Transform& piece, Vec3 end, float seconds, float arc, std::function<void()> landed);

}  // namespace oj::kernel_flight
