#pragma once
// A texture that cameras draw into (colour and an 8-bit stencil), read back to the CPU for
// screenshots and tests.
#include "engine/render/texture.h"

namespace oj {

class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height);
  ~RenderTexture() override;

  unsigned Prepare() override;
  // Makes it the target of the drawing that follows; false without a GL context.
  bool Bind();
  // Its pixels, top row first.
  Picture ReadPixels();

 private:
  unsigned framebuffer_ = 0;
  unsigned stencil_ = 0;
};

// The pixels of the framebuffer that is bound now, top row first.
Picture ReadFramebuffer(int x, int y, int width, int height);

}  // namespace oj
