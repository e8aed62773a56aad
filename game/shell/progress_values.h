#pragma once
// The ranges of the values that the game keeps as progress in the preferences. A stored value
// outside them (a level state of 7, a star count given as text) is damage: the store takes that
// key from its last good copy instead.
#include <string>

#include "platform/storage/preferences.h"

namespace oj {

bool ProgressValueUsable(const std::string& key, const platform::Preferences::Value& value);

}  // namespace oj
