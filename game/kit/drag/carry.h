#pragma once
// Carrying an object under the pointer, as every drag item and tool of the game does it: a
// press grows the object to 1.1 over 0.2 s with its pick clip (else the random pick sound); each
// drag event moves it 0.9 of the way to the pointer's world point (read through the level
// camera) on x and y, so it trails the finger slightly and never jumps; a release shrinks it back
// over 0.2 s. Hit tests compare 2-D positions and are inclusive.
#include <functional>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Component;
class Transform;

namespace carry {

constexpr float kFollow = 0.9f;     // share of the way to the pointer covered per drag event
constexpr float kLiftScale = 1.1f;  // a held object grows by this much
constexpr float kScaleSeconds = 0.2f;
constexpr float kHomeSeconds = 0.2f;

// The world point of the pointer that holds `touch`, z 0.
Vec3 PointerWorld(const TouchSpriteRenderer& touch);
// Moves `t` (world space) kFollow of the way to `point` on x and y. With `pullZ` its z goes the
// same share of the way towards the point's z; otherwise z is kept.
void Follow(Transform& t, Vec3 point, bool pullZ = false);
// Follow for the object of `touch`, to its pointer.
void Follow(TouchSpriteRenderer& touch);

// The hit tests: |dx| <= half.x and |dy| <= half.y, or a distance of at most `radius`.
inline bool HitBox(Vec2 a, Vec2 b, Vec2 half) { return Within(a, b, half); }
inline bool HitBox(Vec3 a, Vec3 b, Vec2 half) { return Within(a, b, half); }
bool HitRound(Vec2 a, Vec2 b, float radius);

// The press: grows over 0.2 s (Grow), and plays `clipPick` or, when it is empty, the random pick
// sound (Lift).
void Grow(Component& owner, Transform& t);
void Lift(Component& owner, Transform& t, const std::shared_ptr<AudioClip>& clipPick);
// The release: back to scale 1 over 0.2 s.
void Settle(Component& owner, Transform& t);
// Back to the local (x, y) it started from, z 0, over 0.2 s.
TweenHandle GoHome(Component& owner, Transform& t, Vec2 home);

// Wires the carry to `touch`: a press lifts its object (then runs `onLift` when given), a drag
// follows the finger, a release runs `onUp`; all end with `owner`. `clipPick` points at the
// owner's pick clip, read at each press; null: always the random pick sound.
void Wire(Component& owner, TouchSpriteRenderer& touch, const std::shared_ptr<AudioClip>* clipPick,
          std::function<void()> onUp, std::function<void()> onLift = {});

}  // namespace carry
}  // namespace oj
