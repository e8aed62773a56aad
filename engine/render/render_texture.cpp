/*
 * Gives cameras an offscreen target and copies framebuffer pixels back to the CPU. GL objects are
 * made by Prepare on first use and made again when the context generation changes; Bind and
 * ReadPixels both go through it. Prepare and ReadPixels put back the framebuffer they found, while
 * Bind leaves its own bound for the drawing that follows. ReadFramebuffer reads whatever is bound,
 * so ReadPixels binds first.
 */
#include "engine/render/render_texture.h"

#include "engine/core/log.h"
#include "engine/render/gl.h"

namespace oj {

// Marked premultiplied because the drawing pass blends premultiplied colours into it; otherwise a
// sprite showing it would have its alpha multiplied in twice.
RenderTexture::RenderTexture(int width, int height) : Texture(width, height, false) { premultiplied = true; }

RenderTexture::~RenderTexture() {
  // After a context change the old names may belong to other objects, so they are not deleted.
  if (glGeneration_ == gpu::Generation()) {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (stencil_) glDeleteRenderbuffers(1, &stencil_);
    gpu::ObjectReleased();
  }
}

unsigned RenderTexture::Prepare() {
  if (!gpu::HasContext()) return 0;
  if (glName_ && glGeneration_ == gpu::Generation()) return glName_;
  glGeneration_ = gpu::Generation();
  GLint previous = 0;
  // A sprite that samples this texture can cause Prepare in the middle of a pass, so the
  // framebuffer being drawn to must survive.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glGenTextures(1, &glName_);
  glBindTexture(GL_TEXTURE_2D, glName_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenRenderbuffers(1, &stencil_);
  glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
  // Sprite masks need the stencil part; the drawing pass keeps the depth test off.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, glName_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    LogError("render texture " + std::to_string(width_) + "x" + std::to_string(height_) + " is not complete");
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  return glName_;
}

bool RenderTexture::Bind() {
  if (!Prepare()) return false;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  return true;
}

Picture RenderTexture::ReadPixels() {
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  if (!Bind()) return {};
  Picture image = ReadFramebuffer(0, 0, width_, height_);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  return image;
}

Picture ReadFramebuffer(int x, int y, int width, int height) {
  Picture image;
  if (!gpu::HasContext() || width <= 0 || height <= 0) return image;
  image.width = width;
  image.height = height;
  std::vector<Rgba8> rows(static_cast<size_t>(width) * static_cast<size_t>(height));
  // A pixel is 4 bytes, so rows are packed without padding and match `rows` exactly.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // GL reads bottom row first; files want the top first. Colours are premultiplied in the
  // framebuffer; undo that for straight-alpha pictures.
  image.pixels.resize(rows.size());
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i) {
      // In a picture 3 rows tall, output row 0 comes from GL row 2.
      Rgba8 p = rows[static_cast<size_t>(height - 1 - j) * static_cast<size_t>(width) + static_cast<size_t>(i)];
      // Alpha 0 would divide by zero and 255 changes nothing. Red 64 at alpha 128 becomes 127; red
      // 200 at alpha 100 would give 510 and is held at 255.
      if (p.a > 0 && p.a < 255) {
        p.r = static_cast<std::uint8_t>(std::min(255, p.r * 255 / p.a));
        p.g = static_cast<std::uint8_t>(std::min(255, p.g * 255 / p.a));
        p.b = static_cast<std::uint8_t>(std::min(255, p.b * 255 / p.a));
      }
      image.pixels[static_cast<size_t>(j) * static_cast<size_t>(width) + static_cast<size_t>(i)] = p;
    }
  return image;
}

}  // namespace oj
