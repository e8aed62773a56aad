#pragma once
// Short vibrations for touches and finished tasks. They play through the system's haptic device
// when there is one; every request is also kept in a small journal, which is all that happens
// without a device (desktops, tests).
#include <cstddef>
#include <vector>

namespace oj::platform {

enum class HapticPreset { LightImpact, MediumImpact };

class Haptics {
 public:
  static void Play(HapticPreset preset);
  // True when a device that can rumble was found (looked for on the first request).
  static bool HasDevice();
  // The latest requests, oldest first; at most kJournalSize are kept.
  static const std::vector<HapticPreset>& Journal();
  static void ClearJournal();

  static constexpr std::size_t kJournalSize = 256;
};

}  // namespace oj::platform
