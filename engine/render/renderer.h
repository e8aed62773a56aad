#pragma once
// Base of everything that draws: sorting (layer, order, then z), the material it draws with
// and how it meets sprite masks. A renderer's `enabled` is its own state, separate from its
// object being active.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/render/bounds.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"

namespace oj {

OJ_ENUM(SpriteMaskInteraction, None, VisibleInsideMask, VisibleOutsideMask)

class Renderer : public Component {
  DESCRIBE(Renderer, Component, Optional(sortingLayerName, sortingOrder, maskInteraction, sharedMaterial))

  // Setters that also ask for a redraw. Writing the fields directly is caught at the end of
  // the frame, so a redraw follows either way.
  void SetSortingLayerName(std::string name);
  void SetSortingOrder(int order);
  void SetMaskInteraction(SpriteMaskInteraction m);
  void SetSharedMaterial(std::shared_ptr<Material> m);
  // This renderer's own copy of its material, made on the first call (from the shared one, or
  // a default sprite material); later changes to it touch no other renderer.
  const std::shared_ptr<Material>& material();

  // Index of `sortingLayerName` in the fixed list (the default layer when unknown).
  int sortingLayerIndex() const;
  // World box of what it draws, 2-D.
  virtual Bounds bounds() const = 0;
  // Appends its triangles; the pass has set the stencil mode already.
  virtual void Draw(DrawList& list) = 0;
  // A digest of everything that changes how it looks (besides its transform).
  virtual std::uint64_t VisualSignature() const;
  // Creation order; the last tie-break of the draw order.
  std::uint64_t serial() const { return serial_; }

  std::string sortingLayerName = "Default";  // one of SortingLayer::Names()
  int sortingOrder = 0;                      // higher draws in front, within the layer
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
  std::shared_ptr<Material> sharedMaterial;  // null: the default sprite shader

 protected:
  Renderer();
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Mixes a value into a signature.
  static void Mix(std::uint64_t& h, std::uint64_t v) { h = (h ^ v) * 0x100000001b3ull; }
  static std::uint64_t Bits(float f);
  static std::uint64_t Bits(const Color& c);

 private:
  std::uint64_t serial_;
  bool ownsMaterial_ = false;
  mutable std::string cachedLayerName_;
  mutable int cachedLayer_ = 1;
};

}  // namespace oj
