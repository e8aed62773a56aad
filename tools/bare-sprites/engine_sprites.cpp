// The engine's side of the sprite comparison: the same N sprites as the bare loop
// (bare_sprites.cpp), each a sprite renderer of its own under one camera, drawn by the engine's
// drawing pass into its window.
//
//   engine-sprites SPRITE.png COUNT [--frames N] [--size WxH] [--pixels-per-unit P]
//   engine-sprites --write-sprite SPRITE.png [--size WxH]
//
// The first draws and prints "engine-sprites COUNT median_ms p99_ms peak_MB"; the second draws
// the comparison's sprite from the game's art at the density of that window size, writes it as
// a picture file and prints its pixels per unit.
#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/asset.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/gpu_context.h"
#include "engine/render/render_bench.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_sheet.h"
#include "engine/render/texture.h"
#include "platform/window/window.h"

namespace oj {
namespace {

// The sprite both draw: a character's head from the band sheet, about 2 x 1.7 units.
constexpr const char* kSheet = "art/band.svg";
constexpr const char* kSymbol = "head-1";
constexpr int kWarmUpFrames = 20;
const Color kClear{0.93f, 0.89f, 0.82f, 1};  // the bare loop's clear colour

// Where sprite i stands, in design units: the bare loop's rule, a two-dimensional golden-ratio
// sequence spread evenly over the view.
Vec3 Place(int i) {
  constexpr float kStepX = 0.7548777f, kStepY = 0.5698403f, kHalfWidth = 4.6f, kHalfHeight = 8.8f;
  float a = std::fmod(0.5f + static_cast<float>(i) * kStepX, 1.0f);
  float b = std::fmod(0.5f + static_cast<float>(i) * kStepY, 1.0f);
  return {-kHalfWidth + 2 * kHalfWidth * a, -kHalfHeight + 2 * kHalfHeight * b, 0};
}

int Fail(const std::string& what) {
  std::fprintf(stderr, "engine-sprites: %s\n", what.c_str());
  return 1;
}

// The sheet's pages hold premultiplied pixels, bottom row first; files hold straight ones, top
// row first.
int WriteSprite(const std::string& file, int width, int height) {
  SetArtDensity(ArtDensityFor(width, height));
  auto sheet = SpriteSheet::Load(Resources::AssetsDir() / kSheet);
  auto texture = sheet->StandaloneTexture(kSymbol);
  if (!texture) return Fail(std::string("no symbol ") + kSymbol + " in " + kSheet);
  Picture p;
  p.width = texture->width();
  p.height = texture->height();
  auto px = texture->Pixels();
  for (int y = p.height - 1; y >= 0; --y)
    for (int x = 0; x < p.width; ++x) {
      Rgba8 c = px[static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)];
      if (c.a > 0) {
        auto straight = [&](std::uint8_t v) {
          return static_cast<std::uint8_t>(std::min(255, (v * 255 + c.a / 2) / c.a));
        };
        c = {straight(c.r), straight(c.g), straight(c.b), c.a};
      }
      p.pixels.push_back(c);
    }
  std::string error;
  if (!WritePng(file, p, &error)) return Fail(error);
  std::printf("%g\n", static_cast<double>(kPixelsPerUnit * sheet->density()));
  return 0;
}

int Draw(const std::string& spriteFile, int count, int frames, int width, int height, float pixelsPerUnit) {
  std::string error;
  auto window = platform::OpenWindow(
      {.title = "engine-sprites", .width = width, .height = height, .visible = false, .vsync = false}, &error);
  if (!window) return Fail(error);
  window->MakeCurrent();
  gpu::ContextCreated();
  Picture picture;
  if (!ReadPicture(spriteFile, &picture, &error)) return Fail(error);
  auto sprite = Sprite::Create(Texture::FromImage(picture, true), {0.5f, 0.5f}, pixelsPerUnit);
  {
    Engine engine;
    auto* camera = engine.CreateObject("camera")->AddComponent<Camera>();
    camera->backgroundColor = kClear;
    for (int i = 0; i < count; ++i) {
      auto* r = engine.CreateObject("sprite" + std::to_string(i))->AddComponent<SpriteRenderer>();
      r->sprite = sprite;
      r->transform().SetPosition(Place(i));
    }
    engine.Step();
    BenchDrawToWindow(engine, kWarmUpFrames, window->width(), window->height());
    DrawBench d = BenchDrawToWindow(engine, frames, window->width(), window->height());
    if (d.frames <= 0) return Fail("nothing drawn");
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    std::printf("engine-sprites %d %.4f %.4f %.1f\n", count, d.medianMilliseconds, d.p99Milliseconds,
                static_cast<double>(u.ru_maxrss) / 1024.0);
  }
  return 0;
}

}  // namespace
}  // namespace oj

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  oj::Resources::SetRoot(OJ_SOURCE_DIR);
  if (argc < 3)
    return oj::Fail("usage: engine-sprites SPRITE.png COUNT [--frames N] [--size WxH] [--pixels-per-unit P]");
  const bool write = std::string(argv[1]) == "--write-sprite";
  int frames = 200, width = 540, height = 960, count = 0;
  float pixelsPerUnit = 50;
  int i = 3;
  if (!write) count = std::atoi(argv[2]);
  for (; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--frames") {
      frames = std::max(1, std::atoi(argv[i + 1]));
    } else if (a == "--size") {
      if (std::sscanf(argv[i + 1], "%dx%d", &width, &height) != 2) return oj::Fail("--size needs WxH");
    } else if (a == "--pixels-per-unit") {
      pixelsPerUnit = static_cast<float>(std::atof(argv[i + 1]));
    } else {
      return oj::Fail("unknown option " + a);
    }
  }
  if (write) return oj::WriteSprite(argv[2], width, height);
  if (count < 0 || pixelsPerUnit <= 0) return oj::Fail("COUNT and the pixels per unit must be positive");
  return oj::Draw(argv[1], count, frames, width, height, pixelsPerUnit);
}
