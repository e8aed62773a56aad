#pragma once
// What every in-play test shares, whether its level is made in code or loaded from a scene:
// fresh preferences and settings, wrong moves counted, and the pointer driven through the
// engine's own input path with the level's camera.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/shell/level_control.h"
#include "tests/shell/fresh_settings_fixture.h"

namespace oj::test {

class PlayTest : public FreshSettingsTest {
 protected:
  // Counts the level's angry reactions in `wrongMoves` for as long as `level` lives.
  void CountWrongMoves() {
    LevelControl::ReactionAngry.Connect(level, [this] { ++wrongMoves; });
  }

  Input& input() { return engine().system<Input>(); }
  Vec2 Screen(Vec2 world) { return camera->WorldToScreenPoint(Vec3(world, 0)); }

  // One pointer event at a world point, then `frames` frames.
  void Pointer(platform::EventKind kind, Vec2 world, int frames = 1) {
    input().InjectPointer(kind, Screen(world));
    Steps(frames);
  }
  void Press(Vec2 at) { Pointer(platform::EventKind::PointerDown, at); }
  void MoveTo(Vec2 at, int frames = 1) { Pointer(platform::EventKind::PointerMove, at, frames); }
  void Release(Vec2 at) { Pointer(platform::EventKind::PointerUp, at); }
  // Moves the held pointer from `from` to `to` in `frames` even steps, one a frame.
  void Glide(Vec2 from, Vec2 to, int frames) {
    for (int i = 1; i <= frames; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / frames));
  }
  void Seconds(float s) { Steps(static_cast<int>(s * 60.0f + 0.5f)); }

  Camera* camera = nullptr;
  LevelControl* level = nullptr;
  int wrongMoves = 0;
};

}  // namespace oj::test
