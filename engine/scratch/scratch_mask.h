#pragma once
// The pixels of a scratch surface's mask, kept on the processor.
//
// Each pixel holds how much of the sprite still shows there: 255 untouched, 0 erased. Only the
// sprite's visible pixels count towards the erased fraction, and a pixel counts as erased once
// less than half of it shows. Row 0 is the bottom edge of the sprite.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/reflect.h"

namespace oj {

OJ_ENUM(ScratchMode, Erase, Restore)

// A rectangle of mask pixels.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  bool operator==(const PixelRect&) const = default;
  // The smallest rectangle holding both.
  void Include(const PixelRect& other);
};

class ScratchMask {
 public:
  static constexpr std::uint8_t kShown = 255;
  static constexpr std::uint8_t kErasedBelow = 128;  // a pixel showing less than this counts as erased

  // A mask of width x height pixels, all shown. `visible` marks the sprite's visible pixels
  // (one byte a pixel, non-zero where visible); empty, or with nothing visible, counts them all.
  void Reset(int width, int height, std::vector<std::uint8_t> visible = {});

  int width() const { return width_; }
  int height() const { return height_; }
  std::uint8_t at(int x, int y) const { return pixels_[Index(x, y)]; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

  // Every pixel erased (fraction 1), or every pixel shown again (fraction 0).
  void EraseAll();
  void ShowAll();
  // One soft round dab centred at a point in pixels, with radii in pixels on x and y: full
  // strength over the inner half of the radius, easing to nothing at its rim.
  void Stamp(Vec2 centre, Vec2 radius, ScratchMode mode);
  // Dabs from one point to the next, close enough together that a fast stroke leaves no gap.
  // The dab at `from` is left out: it was made by the stroke that ended there.
  void Stroke(Vec2 from, Vec2 to, Vec2 radius, ScratchMode mode);

  // Erased visible pixels over visible pixels, in [0, 1]; kept up to date by every change.
  float ErasedFraction() const;
  // Counts again from the pixels (the running count never drifts, but this is the reference).
  float MeasureErasedFraction() const;
  int visibleCount() const { return visibleCount_; }

  // The pixels changed since the last call, then forgets them.
  PixelRect TakeChanged();

 private:
  size_t Index(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
  }
  void SetAll(std::uint8_t value);

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
  std::vector<std::uint8_t> visible_;
  int visibleCount_ = 0;
  int erasedCount_ = 0;  // visible pixels that count as erased
  PixelRect changed_;
};

}  // namespace oj
