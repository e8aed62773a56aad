/*
 * Turns haptic presets into SDL rumbles and records each request. Play and HasDevice share one
 * lazily created state and search for a device on whichever is called first; the journal is filled
 * whether or not one is found.
 */
#include "platform/haptics.h"

#include <SDL.h>

#include <string>

#include "platform/log_hook.h"

namespace oj::platform {

namespace {

struct Rumble {
  float strength;  // 0 to 1
  Uint32 ms;
};

// Light for a touch, medium for a finished task: short enough to feel like a tap.
constexpr Rumble kLight{0.35f, 20};
constexpr Rumble kMedium{0.6f, 40};

struct HapticState {
  bool looked = false;
  SDL_Haptic* device = nullptr;
  std::vector<HapticPreset> journal;
};

HapticState& State() {
  static HapticState s;
  return s;
}

void LookForDevice(HapticState& s) {
  // Set before the search, so a failed one is not repeated and a device connected later goes
  // unnoticed.
  s.looked = true;
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
  for (int i = 0; i < SDL_NumHaptics() && !s.device; ++i) {
    SDL_Haptic* h = SDL_HapticOpen(i);
    if (!h) continue;
    if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
      s.device = h;
      Report(Severity::Info, std::string("haptics on ") + (SDL_HapticName(i) ? SDL_HapticName(i) : "a device"));
    } else {
      // A device that cannot rumble is closed, and the loop tries the next one.
      SDL_HapticClose(h);
    }
  }
}

}  // namespace

void Haptics::Play(HapticPreset preset) {
  auto& s = State();
  if (!s.looked) LookForDevice(s);
  // At 256 entries the oldest goes first, so the size never passes kJournalSize.
  if (s.journal.size() >= kJournalSize) s.journal.erase(s.journal.begin());
  s.journal.push_back(preset);
  if (!s.device) return;
  Rumble r = preset == HapticPreset::MediumImpact ? kMedium : kLight;
  SDL_HapticRumblePlay(s.device, r.strength, r.ms);
}

bool Haptics::HasDevice() {
  auto& s = State();
  if (!s.looked) LookForDevice(s);
  return s.device != nullptr;
}

const std::vector<HapticPreset>& Haptics::Journal() { return State().journal; }

void Haptics::ClearJournal() { State().journal.clear(); }

}  // namespace oj::platform
