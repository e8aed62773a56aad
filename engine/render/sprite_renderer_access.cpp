// Lets tweens, clips and skeletons reach a sprite renderer's tint, sprite and material.
#include "engine/render/graphic_access.h"
#include "engine/render/sprite_renderer.h"

namespace oj {

namespace {
const bool kRegistered = [] {
  GraphicAccess::RegisterColor<SpriteRenderer>(&SpriteRenderer::color, &SpriteRenderer::SetColor);
  GraphicAccess::RegisterSprite<SpriteRenderer, Sprite>(&SpriteRenderer::sprite, &SpriteRenderer::SetSprite);
  GraphicAccess::RegisterMaterial<Renderer>(
      [](Renderer& r, const std::string& n) { return r.material()->GetFloat(n); },
      [](Renderer& r, const std::string& n, float v) { r.material()->SetFloat(n, v); },
      [](Renderer& r, const std::string& n) { return r.material()->GetColor(n); },
      [](Renderer& r, const std::string& n, Color v) { r.material()->SetColor(n, v); });
  return true;
}();
}  // namespace

}  // namespace oj
