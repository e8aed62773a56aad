#pragma once
// Easing curves: a fraction of a tween's time in, a fraction of its way out. Back and elastic
// curves overshoot, so the result may leave [0, 1] between the ends.
#include "engine/core/reflect.h"

namespace oj {

OJ_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InBack, OutBack, InOutBack, OutBounce,
        OutElastic, InSine, OutSine, InOutSine)

// What every tween uses unless told otherwise.
constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction for `t` in [0, 1]; 0 maps to 0 and 1 to 1 for every curve.
float Evaluate(Ease ease, float t);

}  // namespace oj
