/*
 * Blends and parses colours and converts between Euler angles and quaternions. FromEulerDegrees
 * and ToEulerDegrees must keep the same axis order, or angles would not survive a round trip.
 */
#include "engine/core/math.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace oj {

// The factor is not clamped: t = 1.5 goes half the distance past b.
Color Lerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

bool ParseColor(const char* text, Color* out) {
  if (!text || text[0] != '#') return false;
  size_t n = std::strlen(text + 1);
  if (n != 6 && n != 8) return false;
  // Alpha starts at 255, so "#ff8000" comes out opaque.
  unsigned v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < n / 2; ++i) {
    char buf[3] = {text[1 + 2 * i], text[2 + 2 * i], 0};
    char* end = nullptr;
    v[i] = static_cast<unsigned>(std::strtoul(buf, &end, 16));
    if (*end) return false;
  }
  *out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
  return true;
}

float NormalizeDegrees(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  // Adding 360 to a tiny negative remainder can round to exactly 360, which is outside the range.
  if (d >= 360.0f) d -= 360.0f;
  // Round away float noise so that 359.99999 reads as 0.
  if (360.0f - d < 1e-4f) d = 0;
  return d;
}

Quat FromEulerDegrees(const Vec3& degrees) {
  // Applied in the order z, x, y about fixed axes, as a 2-D scene expects: z first.
  Quat qx = glm::angleAxis(glm::radians(degrees.x), Vec3(1, 0, 0));
  Quat qy = glm::angleAxis(glm::radians(degrees.y), Vec3(0, 1, 0));
  Quat qz = glm::angleAxis(glm::radians(degrees.z), Vec3(0, 0, 1));
  return qy * qx * qz;
}

Vec3 ToEulerDegrees(const Quat& q) {
  // Inverse of FromEulerDegrees (y * x * z order).
  glm::mat3 m = glm::mat3_cast(q);
  float x, y, z;
  // In y * x * z order this element is -sin(x); the clamp keeps rounding noise out of asin's
  // undefined range.
  float sx = -m[2][1];
  sx = glm::clamp(sx, -1.0f, 1.0f);
  x = std::asin(sx);
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // With x near 90 or -90 degrees, y and z turn about the same axis, so y takes the whole turn
    // and z is 0.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {NormalizeDegrees(glm::degrees(x)), NormalizeDegrees(glm::degrees(y)), NormalizeDegrees(glm::degrees(z))};
}

float ZDegrees(const Quat& q) { return ToEulerDegrees(q).z; }

}  // namespace oj
