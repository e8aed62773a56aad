#include "engine/render/text_mesh.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/render/fonts.h"
#include "engine/render/graphic_access.h"
#include "engine/render/sprite_sheet.h"
#include "engine/render/texture.h"

namespace oj {

void TextMesh::SetText(std::string t) {
  text = std::move(t);
  engine().MarkVisualChange();
}

void TextMesh::SetColor(Color c) {
  color = c;
  engine().MarkVisualChange();
}

void TextMesh::SetFontSize(float size) {
  fontSize = size;
  engine().MarkVisualChange();
}

void TextMesh::Layout() const {
  float density = ArtDensity();
  if (text == laidText_ && fontSize == laidSize_ && density == laidDensity_ && alignment == laidAlign_) return;
  laidText_ = text;
  laidSize_ = fontSize;
  laidDensity_ = density;
  laidAlign_ = alignment;
  texture_.reset();
  size_ = {0, 0};
  if (text.empty() || fontSize <= 0) return;
  int px = std::max(1, static_cast<int>(std::lround(fontSize * density)));
  TTF_Font* font = Fonts::Get(Fonts::Pick(text), px);
  if (!font) return;
  TTF_SetFontWrappedAlign(font, alignment == TextAlignment::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                : alignment == TextAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                    : TTF_WRAPPED_ALIGN_CENTER);
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  if (!s) {
    LogError(Describe() + ": cannot draw the text: " + TTF_GetError());
    return;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!rgba) return;
  Picture image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.pixels.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row =
        static_cast<const Rgba8*>(static_cast<const void*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch));
    std::copy_n(row, rgba->w, image.pixels.begin() + static_cast<ptrdiff_t>(y) * rgba->w);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  texture_ = Texture::FromImage(image, true);
  texture_->SetName("text");
  size_ = Vec2(static_cast<float>(image.width), static_cast<float>(image.height)) / (kPixelsPerUnit * density);
}

Vec2 TextMesh::textSize() {
  Layout();
  return size_;
}

Vec2 TextMesh::Corner() const {
  int a = static_cast<int>(anchor);
  float fx = a % 3 == 0 ? 0.0f : a % 3 == 1 ? 0.5f : 1.0f;
  float fy = a / 3 == 0 ? 1.0f : a / 3 == 1 ? 0.5f : 0.0f;
  return {-fx * size_.x, -fy * size_.y};
}

Bounds TextMesh::bounds() const {
  Layout();
  Vec2 lo = Corner();
  const Mat4& m = transform().localToWorld();
  Vec2 a(1e30f), b(-1e30f);
  for (int i = 0; i < 4; ++i) {
    Vec2 w = Vec2(m * Vec4(lo.x + (i & 1 ? size_.x : 0), lo.y + (i & 2 ? size_.y : 0), 0, 1));
    a = glm::min(a, w);
    b = glm::max(b, w);
  }
  return Bounds::FromMinMax(a, b);
}

void TextMesh::Draw(DrawList& list) {
  Layout();
  if (!texture_ || color.a <= 0) return;
  list.SetState(texture_.get(), sharedMaterial.get());
  const Mat4& m = transform().localToWorld();
  Rgba8 tint = Rgba8::From(color);
  Vec2 lo = Corner(), hi = lo + size_;
  auto v = [&](float x, float y, float u, float w) { return DrawVertex{Vec3(m * Vec4(x, y, 0, 1)), {u, w}, tint}; };
  list.Quad(v(lo.x, lo.y, 0, 0), v(hi.x, lo.y, 1, 0), v(hi.x, hi.y, 1, 1), v(lo.x, hi.y, 0, 1));
}

std::uint64_t TextMesh::VisualSignature() const {
  std::uint64_t h = Renderer::VisualSignature();
  Mix(h, std::hash<std::string>{}(text));
  Mix(h, Bits(fontSize));
  Mix(h, Bits(color));
  Mix(h, static_cast<std::uint64_t>(alignment) | (static_cast<std::uint64_t>(anchor) << 4));
  return h;
}

}  // namespace oj

namespace oj {
namespace {
// Fades and colour tweens reach text as they reach sprites.
const bool kRegistered = [] {
  GraphicAccess::RegisterColor<TextMesh>(&TextMesh::color, &TextMesh::SetColor);
  return true;
}();
}  // namespace
}  // namespace oj
