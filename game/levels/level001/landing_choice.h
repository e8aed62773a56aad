#pragma once
// How the unpacking level lays out what comes out of the bag, from the remote value "ablv1":
// 0 lands each object on its own fixed point, anything else scatters them.
#include <string_view>

namespace oj::level001 {

// The value as a decimal integer. A value that is empty or not an integer reads 0, so the
// level always opens with its fixed layout rather than not at all.
int ReadLandingChoice(std::string_view text);

}  // namespace oj::level001
