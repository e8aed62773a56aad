#pragma once
// How level scripts carry an object without a kit drag item: pressed, it grows to 1.1 over
// 0.2 s with its own pick clip (else the random pick sound); each drag moves it 0.9 of the way to
// the finger; released, it shrinks back over 0.2 s. A level's own hit test compares world
// positions and is inclusive on both axes. Put sounds and what a hit does differ by level.
#include <functional>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/tween/tween.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj::carry_pattern {

constexpr float kScaleSeconds = 0.2f;
constexpr float kHomeSeconds = 0.2f;

// Wires the carry to `touch`: a press lifts its object (then runs `onLift` when given), a drag
// follows the finger, a release runs `onUp`; all end with `owner`. `clipPick` points at the
// owner's pick clip, read at each press; null: always the random pick sound.
void Wire(Component& owner, TouchSpriteRenderer& touch, const std::shared_ptr<AudioClip>* clipPick,
          std::function<void()> onUp, std::function<void()> onLift = {});
void Lift(Component& owner, Transform& t, const std::shared_ptr<AudioClip>& clipPick);
void Follow(TouchSpriteRenderer& touch);
void Settle(Component& owner, Transform& t);
// |dx| <= half.x and |dy| <= half.y, world positions.
bool Within(Vec3 a, Vec3 b, Vec2 half);
// Back to the local (x, y) it started from, z 0, over 0.2 s.
TweenHandle GoHome(Component& owner, Transform& t, Vec2 home);

}  // namespace oj::carry_pattern
