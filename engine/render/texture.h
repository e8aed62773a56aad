#pragma once
// Textures: RGBA pixels kept on the CPU and uploaded to the GPU when drawn. Rows run from the
// bottom (y 0) up, as texture coordinates do. A CPU-writable texture uploads only the
// rectangles handed to Apply. Art that the game only draws may let its CPU copy go once it is
// on the GPU (ReleasePixelsAfterUpload); whatever reads or writes its pixels later gets them
// back first, read from the GPU or, when the GL context that held them has gone, made again.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/reflect.h"
#include "engine/render/image.h"

namespace oj {

OJ_ENUM(FilterMode, Point, Bilinear)
OJ_ENUM(WrapMode, Clamp, Repeat)

class Texture : public Asset {
 public:
  // A texture of the given size, every pixel `fill`.
  Texture(int width, int height, Color fill = Color::Clear());
  // From a picture file's rows (top first); the texture keeps its rows bottom first.
  static std::shared_ptr<Texture> FromImage(const Picture& image, bool premultiply);
  ~Texture() override;

  int width() const { return width_; }
  int height() const { return height_; }

  // Every pixel, bottom row first (index x + y * width); edit freely, then Apply.
  std::span<Rgba8> Pixels() {
    EnsurePixels();
    return pixels_;
  }
  std::span<const Rgba8> Pixels() const {
    EnsurePixels();
    return pixels_;
  }
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  // A block of pixels, row by row from its bottom row; out-of-range parts are clipped.
  std::vector<Color> GetPixels(RectInt rect) const;
  std::vector<Color> GetPixels() const { return GetPixels({0, 0, width_, height_}); }
  void SetPixels(RectInt rect, std::span<const Color> colors);
  void SetPixels(std::span<const Color> colors) { SetPixels({0, 0, width_, height_}, colors); }
  void Fill(Color c);

  // Marks pixels as changed; the next draw uploads the union of the changed rectangles only.
  void Apply();
  void Apply(RectInt rect);

  // Whether the colour channels are already multiplied by alpha (art from files is; pixels
  // written by the game are not). The standard shaders read it through u_mainTexPremultiplied.
  bool premultiplied = false;
  FilterMode filter = FilterMode::Bilinear;
  WrapMode wrap = WrapMode::Clamp;
  bool mipmaps = false;

  // Lets the CPU copy go after the first upload. `remake` fills the pixels again when they are
  // needed with no GL copy to read them from (a lost context); without it they come back clear.
  void ReleasePixelsAfterUpload(std::function<void(Texture&)> remake = {});
  // Whether the CPU copy is held now (tests).
  bool holdsPixels() const { return !released_; }

  // Raised by every Apply; drawn content that samples the texture compares it.
  std::uint64_t version() const { return version_; }

  // The GL texture, made or updated as needed; 0 without a GL context.
  virtual unsigned Prepare();
  // Pixels sent to the GPU since the program started (tests check partial uploads with it).
  static std::uint64_t UploadedPixels();

  // A 1x1 opaque white texture for untextured drawing.
  static const std::shared_ptr<Texture>& White();

 protected:
  // For textures that live only on the GPU (render targets).
  Texture(int width, int height, bool cpuSide);
  unsigned glName_ = 0;
  std::uint64_t glGeneration_ = 0;
  int width_ = 0, height_ = 0;

 private:
  void Upload(RectInt rect);
  // Brings a released CPU copy back.
  void EnsurePixels() const;
  bool ReadBack() const;

  mutable std::vector<Rgba8> pixels_;
  mutable bool released_ = false;
  bool releaseAfterUpload_ = false;
  std::function<void(Texture&)> remake_;
  RectInt dirty_;
  bool uploadedOnce_ = false;
  std::uint64_t version_ = 1;
};

}  // namespace oj
