#pragma once
// Plain pixel records shared by textures, read-back and picture files.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace oj {

struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba8&) const = default;
  static Rgba8 From(const Color& c);
  Color ToColor() const;
};

// A rectangle of pixels; x and y are the corner nearest the origin of the owner's rows.
struct RectInt {
  int x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  bool operator==(const RectInt&) const = default;
  // The smallest rectangle holding both (an empty one holds nothing).
  RectInt Union(const RectInt& o) const;
  RectInt Intersect(const RectInt& o) const;
};

// A picture as files hold it: rows from the top, straight (not premultiplied) alpha.
struct Picture {
  int width = 0, height = 0;
  std::vector<Rgba8> pixels;
  Rgba8 at(int x, int y) const {
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  }
};

// Writes a PNG file; false (with the reason in `error`) when it cannot.
bool WritePng(const std::string& path, const Picture& image, std::string* error = nullptr);
// Reads a PNG (or any picture SDL_image knows) into straight RGBA; false when it cannot.
bool ReadPicture(const std::string& path, Picture* out, std::string* error = nullptr);

}  // namespace oj
