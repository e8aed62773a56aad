#pragma once
// Engine tests that draw: one hidden window (and GL context) for the whole test run, a camera
// at the origin and helpers to read back what was drawn.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/gpu_context.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "platform/window/window.h"
#include "tests/support/engine_fixture.h"

namespace oj::test {

class RenderTest : public EngineTest {
 protected:
  static platform::Window* SharedWindow() {
    static std::unique_ptr<platform::Window> window = [] {
      std::string error;
      auto w = platform::OpenWindow({.title = "tests", .width = 108, .height = 192, .visible = false, .vsync = false},
                                    &error);
      if (w) gpu::ContextCreated();
      return w;
    }();
    return window.get();
  }

  void SetUp() override {
    EngineTest::SetUp();
    if (!SharedWindow()) GTEST_SKIP() << "no GL context";
    SharedWindow()->MakeCurrent();
    Resources::SetRoot(std::filesystem::path(OJ_SOURCE_DIR));
    camera = Make("camera")->AddComponent<Camera>();
    camera->backgroundColor = {0, 0, 0, 1};
  }

  RenderSystem& render() { return engine().system<RenderSystem>(); }
  // A 108 x 192 picture of the design view: one pixel is 0.1 units.
  Picture Shoot(int w = 108, int h = 192) { return render().Capture(w, h); }
  // The pixel over world point (x, y) in a shot of the default size.
  static Rgba8 At(const Picture& img, float x, float y) {
    int px = static_cast<int>((x + 5.4f) / 10.8f * static_cast<float>(img.width));
    int py = static_cast<int>((9.6f - y) / 19.2f * static_cast<float>(img.height));
    return img.at(px, py);
  }
  static std::shared_ptr<Sprite> Solid(Color c, int w = 100, int h = 100) {
    return Sprite::Create(std::make_shared<Texture>(w, h, c));
  }
  SpriteRenderer* Square(const std::string& name, Color c, Vec3 at, float units = 1) {
    auto* r = Make(name)->AddComponent<SpriteRenderer>();
    r->sprite = Solid(c, static_cast<int>(units * 100), static_cast<int>(units * 100));
    r->transform().SetPosition(at);
    return r;
  }

  Camera* camera = nullptr;
};

}  // namespace oj::test
