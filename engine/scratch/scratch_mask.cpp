#include "engine/scratch/scratch_mask.h"

#include <algorithm>
#include <cmath>

namespace oj {

namespace {

constexpr float kHardCore = 0.5f;   // fraction of the radius at full strength
constexpr float kMinRadius = 0.5f;  // pixels: a dab always reaches the pixel it is on
constexpr float kSpacing = 0.25f;   // dabs along a stroke, as a fraction of the smaller radius

// Brush strength at a distance from the centre, in radii: 1 inside the core, easing to 0.
float Strength(float d) {
  if (d <= kHardCore) return 1.0f;
  if (d >= 1.0f) return 0.0f;
  const float t = (d - kHardCore) / (1.0f - kHardCore);
  return 1.0f - t * t * (3.0f - 2.0f * t);
}

}  // namespace

void PixelRect::Include(const PixelRect& other) {
  if (other.empty()) return;
  if (empty()) {
    *this = other;
    return;
  }
  const int x1 = std::max(x + width, other.x + other.width);
  const int y1 = std::max(y + height, other.y + other.height);
  x = std::min(x, other.x);
  y = std::min(y, other.y);
  width = x1 - x;
  height = y1 - y;
}

void ScratchMask::Reset(int width, int height, std::vector<std::uint8_t> visible) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  const size_t n = static_cast<size_t>(width_) * static_cast<size_t>(height_);
  pixels_.assign(n, kShown);
  visible_ = std::move(visible);
  visibleCount_ = 0;
  if (visible_.size() == n)
    for (auto v : visible_) visibleCount_ += v ? 1 : 0;
  if (visibleCount_ == 0) {
    // Nothing marked visible: measure over the whole rectangle rather than over nothing.
    visible_.assign(n, 1);
    visibleCount_ = static_cast<int>(n);
  }
  erasedCount_ = 0;
  changed_ = {0, 0, width_, height_};
}

void ScratchMask::SetAll(std::uint8_t value) {
  std::fill(pixels_.begin(), pixels_.end(), value);
  erasedCount_ = value < kErasedBelow ? visibleCount_ : 0;
  changed_ = {0, 0, width_, height_};
}

void ScratchMask::EraseAll() { SetAll(0); }
void ScratchMask::ShowAll() { SetAll(kShown); }

void ScratchMask::Stamp(Vec2 centre, Vec2 radius, ScratchMode mode) {
  radius = glm::max(radius, Vec2(kMinRadius));
  // Pixel (x, y) covers [x, x + 1); its centre is at x + 0.5.
  const int x0 = std::max(0, static_cast<int>(std::floor(centre.x - radius.x)));
  const int x1 = std::min(width_, static_cast<int>(std::ceil(centre.x + radius.x)));
  const int y0 = std::max(0, static_cast<int>(std::floor(centre.y - radius.y)));
  const int y1 = std::min(height_, static_cast<int>(std::ceil(centre.y + radius.y)));
  if (x0 >= x1 || y0 >= y1) return;
  bool touched = false;
  for (int y = y0; y < y1; ++y) {
    const float dy = (static_cast<float>(y) + 0.5f - centre.y) / radius.y;
    for (int x = x0; x < x1; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - centre.x) / radius.x;
      const float s = Strength(std::sqrt(dx * dx + dy * dy));
      if (s <= 0) continue;
      std::uint8_t& p = pixels_[Index(x, y)];
      const auto level = static_cast<std::uint8_t>(std::lround(255.0f * (mode == ScratchMode::Erase ? 1.0f - s : s)));
      const std::uint8_t next = mode == ScratchMode::Erase ? std::min(p, level) : std::max(p, level);
      if (next == p) continue;
      if (visible_[Index(x, y)]) erasedCount_ += (next < kErasedBelow) - (p < kErasedBelow);
      p = next;
      touched = true;
    }
  }
  if (touched) changed_.Include({x0, y0, x1 - x0, y1 - y0});
}

void ScratchMask::Stroke(Vec2 from, Vec2 to, Vec2 radius, ScratchMode mode) {
  radius = glm::max(radius, Vec2(kMinRadius));
  // Only the part of the segment that can reach the mask is dabbed, so that a pointer far off
  // the surface costs nothing however long its path.
  float t0 = 0, t1 = 1;
  const Vec2 d = to - from;
  const Vec2 lo = -radius, hi = Vec2(width_, height_) + radius;
  for (int axis = 0; axis < 2; ++axis) {
    if (std::abs(d[axis]) < 1e-6f) {
      if (from[axis] < lo[axis] || from[axis] > hi[axis]) return;
      continue;
    }
    float a = (lo[axis] - from[axis]) / d[axis], b = (hi[axis] - from[axis]) / d[axis];
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return;
  }
  const float step = kSpacing * std::min(radius.x, radius.y);
  const float length = glm::length(d) * (t1 - t0);
  const int dabs = std::max(1, static_cast<int>(std::ceil(length / step)));
  // The dab at `from` itself belongs to the stroke before; when `from` lies off the mask the
  // first dab inside it is made.
  for (int i = t0 > 0 ? 0 : 1; i <= dabs; ++i)
    Stamp(from + d * (t0 + (t1 - t0) * static_cast<float>(i) / static_cast<float>(dabs)), radius, mode);
}

float ScratchMask::ErasedFraction() const {
  return visibleCount_ > 0 ? static_cast<float>(erasedCount_) / static_cast<float>(visibleCount_) : 0.0f;
}

float ScratchMask::MeasureErasedFraction() const {
  int erased = 0;
  for (size_t i = 0; i < pixels_.size(); ++i) erased += (visible_[i] && pixels_[i] < kErasedBelow) ? 1 : 0;
  return visibleCount_ > 0 ? static_cast<float>(erased) / static_cast<float>(visibleCount_) : 0.0f;
}

PixelRect ScratchMask::TakeChanged() {
  PixelRect r = changed_;
  changed_ = {};
  return r;
}

}  // namespace oj
