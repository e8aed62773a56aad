#pragma once
// A full-screen cover drawn through a material over the UI canvases and under the placeholder
// ad card: the level-change wipe. While shown it draws one quad over the whole framebuffer with
// the material's shader, which decides what shows (the wipe leaves a brush-shaped hole).
#include <memory>

#include "engine/core/engine.h"
#include "engine/render/material.h"
#include "engine/render/screen_pass.h"

namespace oj {

class CoverOverlay final : public System, public ScreenOverlay {
 public:
  explicit CoverOverlay(Engine& engine);
  SystemOrder order() const override { return SystemOrder::Cover; }

  // Above the UI canvases (0), below the ad card (1000).
  int overlayOrder() const override { return 500; }
  void DrawOverlay(ScreenPass& pass) override;

  void Show(std::shared_ptr<Material> material);
  void Hide();
  bool shown() const { return material_ != nullptr; }

 private:
  Engine& engine_;
  std::shared_ptr<Material> material_;
};

}  // namespace oj
