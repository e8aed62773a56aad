/*
 * Converts pixels between float colours and bytes, combines pixel rectangles, and moves pictures
 * to and from files through SDL_image. Both file functions return false on failure, fill `error`
 * only if the caller passed a string, and free the surfaces they made on every way out.
 */
#include "engine/render/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace oj {

namespace {
// Clamping comes first because a value outside 0..1 would not fit a byte. Rounding to nearest
// turns 0.5 (127.5) into 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

Rgba8 Rgba8::From(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Color Rgba8::ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

RectInt RectInt::Union(const RectInt& o) const {
  // Without these two checks an empty rectangle at 0,0 would stretch the result to the origin.
  if (empty()) return o;
  if (o.empty()) return *this;
  int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
  int x1 = std::max(x + width, o.x + o.width), y1 = std::max(y + height, o.y + o.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

RectInt RectInt::Intersect(const RectInt& o) const {
  int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  int x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
  // Rectangles that only touch share no pixels: spans 0..4 and 4..8 give x0 = x1 = 4, hence an
  // empty result.
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

bool WritePng(const std::string& path, const Picture& image, std::string* error) {
  if (image.width <= 0 || image.height <= 0) {
    if (error) *error = "empty picture";
    return false;
  }
  // The surface borrows the picture's pixels without copying, so they must stay in place until it
  // is freed.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(image.pixels.data()), image.width,
                                                      image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    if (error) *error = SDL_GetError();
    return false;
  }
  int rc = IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  if (rc != 0) {
    if (error) *error = "cannot write " + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

bool ReadPicture(const std::string& path, Picture* out, std::string* error) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    if (error) *error = "cannot read " + path + ": " + IMG_GetError();
    return false;
  }
  // Files may load as palette or RGB surfaces; after this each pixel is four bytes in Rgba8 order.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!s) {
    if (error) *error = SDL_GetError();
    return false;
  }
  out->width = s->w;
  out->height = s->h;
  out->pixels.resize(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    // A surface row may be padded, so rows are found by pitch and copied one at a time into the
    // tightly packed picture.
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
    std::copy_n(reinterpret_cast<const Rgba8*>(row), s->w, out->pixels.begin() + static_cast<ptrdiff_t>(y) * s->w);
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return true;
}

}  // namespace oj
