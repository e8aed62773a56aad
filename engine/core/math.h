#pragma once
// Vectors, rotations and colours. 100 pixels are one world unit.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace oj {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Clear() { return {1, 1, 1, 0}; }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

Color Lerp(const Color& a, const Color& b, float t);
// Parses "#rrggbb" or "#rrggbbaa"; false when the text is not a colour.
bool ParseColor(const char* text, Color* out);

constexpr float kPixelsPerUnit = 100.0f;

// An angle in degrees brought into [0, 360).
float NormalizeDegrees(float degrees);
// The rotation about z, in degrees, that a quaternion makes, in [0, 360).
float ZDegrees(const Quat& q);
Quat FromEulerDegrees(const Vec3& degrees);
Vec3 ToEulerDegrees(const Quat& q);

// Inclusive box test on x and y: |a - b| <= half on each axis.
inline bool Within(Vec2 a, Vec2 b, Vec2 half) { return glm::abs(a.x - b.x) <= half.x && glm::abs(a.y - b.y) <= half.y; }
inline bool Within(Vec3 a, Vec3 b, Vec2 half) { return Within(Vec2(a), Vec2(b), half); }

}  // namespace oj
