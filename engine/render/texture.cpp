/*
 * Holds an RGBA8 image as a CPU copy, bottom row first, and mirrors it to an OpenGL texture on
 * demand. Pixel edits touch only the CPU copy; Apply records which rectangle changed, and Prepare
 * uploads it and returns the GL name. The CPU copy may be dropped after upload, in which case
 * EnsurePixels restores it before use, by reading the GPU back or by calling the remake function.
 * GL names count only for the context generation they were made in.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/gl.h"

namespace oj {

namespace {
std::uint64_t uploadedPixels = 0;
}

// Sizes below 1 are raised to 1, so a 0 x 5 request makes a 1 x 5 texture.
Texture::Texture(int width, int height, Color fill) : width_(std::max(1, width)), height_(std::max(1, height)) {
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Rgba8::From(fill));
}

Texture::Texture(int width, int height, bool cpuSide) : width_(std::max(1, width)), height_(std::max(1, height)) {
  if (cpuSide) pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
}

Texture::~Texture() {
  // A name from an earlier context generation is left alone, since the same number may now belong
  // to another object in the current context.
  if (glName_ && glGeneration_ == gpu::Generation()) {
    glDeleteTextures(1, &glName_);
    gpu::ObjectReleased();
  }
}

std::shared_ptr<Texture> Texture::FromImage(const Picture& image, bool premultiply) {
  auto t = std::make_shared<Texture>(image.width, image.height);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      // Picture rows run from the top, so in an image 4 high, row 0 here is read from row 3.
      Rgba8 p = image.at(x, image.height - 1 - y);
      if (premultiply) {
        // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 25855 / 255, stored as
        // 101, where plain division would give 100.
        p.r = static_cast<std::uint8_t>((p.r * p.a + 127) / 255);
        p.g = static_cast<std::uint8_t>((p.g * p.a + 127) / 255);
        p.b = static_cast<std::uint8_t>((p.b * p.a + 127) / 255);
      }
      t->pixels_[static_cast<size_t>(y) * static_cast<size_t>(t->width_) + static_cast<size_t>(x)] = p;
    }
  t->premultiplied = premultiply;
  return t;
}

Color Texture::GetPixel(int x, int y) const {
  EnsurePixels();
  // Reads outside the texture return the nearest edge pixel, while SetPixel ignores writes outside
  // it.
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)].ToColor();
}

void Texture::SetPixel(int x, int y, Color c) {
  EnsurePixels();
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = Rgba8::From(c);
}

std::vector<Color> Texture::GetPixels(RectInt rect) const {
  EnsurePixels();
  std::vector<Color> out;
  // The result covers only the part inside the texture, so it can hold fewer colours than asked
  // for, in rows of the clipped width.
  RectInt r = rect.Intersect({0, 0, width_, height_});
  out.reserve(static_cast<size_t>(std::max(0, r.width * r.height)));
  for (int y = r.y; y < r.y + r.height; ++y)
    for (int x = r.x; x < r.x + r.width; ++x)
      out.push_back(pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)].ToColor());
  return out;
}

// Colours are indexed by the full width of rect, even where SetPixel drops those outside, so a
// rectangle hanging over an edge keeps its rows aligned. Negative sizes count as empty.
void Texture::SetPixels(RectInt rect, std::span<const Color> colors) {
  if (colors.size() < static_cast<size_t>(std::max(0, rect.width)) * static_cast<size_t>(std::max(0, rect.height)))
    throw std::invalid_argument("SetPixels: fewer colours than the rectangle holds");
  for (int j = 0; j < rect.height; ++j)
    for (int i = 0; i < rect.width; ++i)
      SetPixel(rect.x + i, rect.y + j,
               colors[static_cast<size_t>(j) * static_cast<size_t>(rect.width) + static_cast<size_t>(i)]);
}

void Texture::Fill(Color c) {
  EnsurePixels();
  std::fill(pixels_.begin(), pixels_.end(), Rgba8::From(c));
}

void Texture::Apply() { Apply({0, 0, width_, height_}); }

void Texture::Apply(RectInt rect) {
  // Prepare uploads a dirty rectangle straight from pixels_, so a released copy must be back
  // before anything is marked dirty.
  EnsurePixels();
  RectInt r = rect.Intersect({0, 0, width_, height_});
  if (r.empty()) return;
  // Changes gather in one rectangle until the next Prepare, so small edits far apart also upload
  // what lies between them.
  dirty_ = dirty_.Union(r);
  ++version_;
}

std::uint64_t Texture::UploadedPixels() { return uploadedPixels; }

unsigned Texture::Prepare() {
  if (!gpu::HasContext()) return 0;
  if (glName_ == 0 || glGeneration_ != gpu::Generation()) {
    // A new context: the old GL copy has gone with the old one.
    if (released_ && glName_ != 0) EnsurePixels();
    // The name and generation are replaced only after EnsurePixels has run: with the old
    // generation still in place ReadBack declines, and the pixels come from remake_.
    glGenTextures(1, &glName_);
    glGeneration_ = gpu::Generation();
    uploadedOnce_ = false;
  }
  if (!uploadedOnce_) {
    EnsurePixels();
    Upload({0, 0, width_, height_});
    uploadedOnce_ = true;
    dirty_ = {};
    if (releaseAfterUpload_ && !pixels_.empty()) {
      // Swapping with an empty vector frees the memory, which clear() would not have to do. This
      // branch runs only on the first upload in a context, so a copy restored later stays until
      // the context changes.
      std::vector<Rgba8>().swap(pixels_);
      released_ = true;
    }
  } else if (!dirty_.empty()) {
    Upload(dirty_);
    dirty_ = {};
  }
  return glName_;
}

void Texture::Upload(RectInt r) {
  glBindTexture(GL_TEXTURE_2D, glName_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // The first upload in a context allocates the storage and sets the sampling state. filter and
  // wrap are read only here, so they must be set before the first Prepare.
  if (!uploadedOnce_) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    GLint min = filter == FilterMode::Point ? GL_NEAREST : (mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    GLint mag = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint w = wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
  } else {
    // Only the changed rows and columns travel; the row length skips the rest.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, width_);
    // For a rectangle at (8, 4) in a texture 64 wide, GL starts reading at pixel 4 * 64 + 8 = 264
    // of pixels_.
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, r.x);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, r.y);
    glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.width, r.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    // Unpack settings belong to the context, not the texture, so leaving them set would skew the
    // next upload of another texture.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  }
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  uploadedPixels += static_cast<std::uint64_t>(r.width) * static_cast<std::uint64_t>(r.height);
}

void Texture::ReleasePixelsAfterUpload(std::function<void(Texture&)> remake) {
  releaseAfterUpload_ = true;
  remake_ = std::move(remake);
}

void Texture::EnsurePixels() const {
  if (!released_) return;
  // Cleared before the copy is rebuilt, so that remake_ can call SetPixel or Fill on this texture
  // without coming back into this branch.
  released_ = false;
  if (ReadBack()) return;
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Rgba8{});
  if (remake_) remake_(const_cast<Texture&>(*this));
}

bool Texture::ReadBack() const {
  if (!gpu::HasContext() || glName_ == 0 || glGeneration_ != gpu::Generation()) return false;
  GLint previous = 0;
  // The caller may be in the middle of drawing to another framebuffer, so its binding is saved
  // here and put back on success and failure alike.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  GLuint fb = 0;
  glGenFramebuffers(1, &fb);
  glBindFramebuffer(GL_FRAMEBUFFER, fb);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, glName_, 0);
  const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (ok) {
    // The texture's rows went up bottom row first, and come back the same way.
    pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
  }
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  glDeleteFramebuffers(1, &fb);
  return ok;
}

const std::shared_ptr<Texture>& Texture::White() {
  static const std::shared_ptr<Texture> white = [] {
    auto t = std::make_shared<Texture>(1, 1, Color::White());
    t->SetName("white");
    return t;
  }();
  return white;
}

}  // namespace oj
