/*
 * Keeps a renderer registered with the RenderSystem while it is enabled, and asks for a redraw
 * when a setter changes its look. Fields written directly show up in VisualSignature, which
 * RenderSystem compares at the end of the frame.
 */
#include "engine/render/renderer.h"

#include <bit>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_layer.h"

namespace oj {

namespace {
// Serials only grow, so renderers equal in all other sort keys keep a steady order.
std::uint64_t nextSerial = 1;
}

Renderer::Renderer() : serial_(nextSerial++) {}

void Renderer::Awake() {
  if (SortingLayer::Index(sortingLayerName) < 0)
    LogError(Describe() + ": no sorting layer named '" + sortingLayerName + "'");
}

void Renderer::OnEnable() {
  engine().system<RenderSystem>().Add(this);
  engine().MarkVisualChange();
}

void Renderer::OnDisable() {
  // Looked up with findSystem and checked, so disabling also works when there is no drawing
  // system.
  if (auto* s = engine().findSystem<RenderSystem>()) s->Remove(this);
  engine().MarkVisualChange();
}

void Renderer::SetSortingLayerName(std::string name) {
  if (SortingLayer::Index(name) < 0) LogError(Describe() + ": no sorting layer named '" + name + "'");
  sortingLayerName = std::move(name);
  engine().MarkVisualChange();
}

void Renderer::SetSortingOrder(int order) {
  sortingOrder = order;
  engine().MarkVisualChange();
}

void Renderer::SetMaskInteraction(SpriteMaskInteraction m) {
  maskInteraction = m;
  engine().MarkVisualChange();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  sharedMaterial = std::move(m);
  // The new material belongs to others, so the next material() call must clone again.
  ownsMaterial_ = false;
  engine().MarkVisualChange();
}

const std::shared_ptr<Material>& Renderer::material() {
  if (!ownsMaterial_) {
    sharedMaterial = sharedMaterial ? sharedMaterial->Clone() : std::make_shared<Material>();
    ownsMaterial_ = true;
    engine().MarkVisualChange();
  }
  return sharedMaterial;
}

int Renderer::sortingLayerIndex() const {
  // Comparing names also catches a direct write to sortingLayerName; the lookup runs only after a
  // change.
  if (sortingLayerName != cachedLayerName_) {
    cachedLayerName_ = sortingLayerName;
    int i = SortingLayer::Index(sortingLayerName);
    cachedLayer_ = i < 0 ? SortingLayer::DefaultIndex() : i;
  }
  return cachedLayer_;
}

// Takes the bit pattern, since converting the value would turn 0.25 and 0.75 both into 0.
std::uint64_t Renderer::Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

std::uint64_t Renderer::Bits(const Color& c) {
  return Bits(c.r) ^ (Bits(c.g) << 8) ^ (Bits(c.b) << 16) ^ (Bits(c.a) << 24);
}

std::uint64_t Renderer::VisualSignature() const {
  std::uint64_t h = 0xcbf29ce484222325ull;
  Mix(h, std::hash<std::string>{}(sortingLayerName));
  Mix(h, static_cast<std::uint64_t>(sortingOrder));
  Mix(h, static_cast<std::uint64_t>(maskInteraction));
  // The pointer reveals a swapped material, the version one edited in place.
  Mix(h, reinterpret_cast<std::uintptr_t>(sharedMaterial.get()));
  if (sharedMaterial) Mix(h, sharedMaterial->version());
  return h;
}

}  // namespace oj
