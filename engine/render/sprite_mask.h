#pragma once
// A sprite mask: where its sprite is solid (alpha above `alphaCutoff`), renderers set to
// VisibleInsideMask show and renderers set to VisibleOutsideMask hide. Without a custom range
// it acts on every renderer; with one, only on renderers sorted after the back (layer, order)
// and up to and including the front (layer, order).
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/render/bounds.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace oj {

class SpriteMask : public Component {
  DESCRIBE(SpriteMask, Component,
           Optional(sprite, alphaCutoff, isCustomRangeActive, frontSortingLayerName, frontSortingOrder,
                    backSortingLayerName, backSortingOrder))

  void SetSprite(std::shared_ptr<Sprite> s);
  void SetCustomRange(bool on);

  // Sort keys (layer, order) packed so that they compare as numbers.
  std::int64_t frontKey() const;
  std::int64_t backKey() const;
  // Whether the mask acts on a renderer with this sort key.
  bool Affects(std::int64_t key) const { return !isCustomRangeActive || (key > backKey() && key <= frontKey()); }

  Bounds bounds() const;
  void Draw(DrawList& list, StencilMode mode) const;
  std::uint64_t VisualSignature() const;

  std::shared_ptr<Sprite> sprite;
  float alphaCutoff = 0.2f;  // texels at or below this alpha are not part of the mask
  bool isCustomRangeActive = false;
  std::string frontSortingLayerName = "Default";
  int frontSortingOrder = 0;
  std::string backSortingLayerName = "Default";
  int backSortingOrder = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Packs a layer index and an order into one comparable key.
std::int64_t SortKey(int layerIndex, int order);

}  // namespace oj
