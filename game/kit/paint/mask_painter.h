#pragma once
// Paints a mask of its own under a tool, once a frame, and finishes at a painted share: the
// mask is a 1024 x 1024 texture on the processor, all of the start colour at first (opaque
// black; white with `startWhite`), laid over the surface's sprite as "_MaskTex" (the shader
// "mask_paint" hides the sprite where the mask is white). While the tool lies inside the
// surface's drawn bounds and works, each frame (with `interval`, at most once per
// `paintInterval` seconds of game time) flips a disc of radius 0.1 x the width around the
// tool's point from the start colour to the other; a pixel counts once. At `threshold` the
// painter is done: `onDone` fires and painting stops.
//
// The tool's point is its local position read as a world point and taken into the surface's
// local space, then divided by the surface's world size: keep the tool under a parent at the
// origin and the surface at scale 1, or parts of it cannot be reached.
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace oj {

class MaskPainter : public Behaviour {
 public:
  DESCRIBE(MaskPainter, Behaviour, Required(dirtRenderer, cloth),
           Optional(threshold, startWhite, interval, paintInterval, toolWorking, onDone), Calls(Clear))

  static constexpr int kSize = 1024;           // pixels on each side of the mask
  static constexpr float kRadiusShare = 0.1f;  // the disc's radius, a share of the width
  static constexpr float kColourTolerance = 1e-5f;
  static constexpr const char* kMaskTextureName = "_MaskTex";
  static constexpr const char* kMaskUvName = "_MaskUv";
  static constexpr const char* kShaderName = "mask_paint";

  // Every pixel back to the start colour; nothing painted.
  void Clear();
  // Paints one disc at a point of the mask (pixels; clamped into it) and returns the pixels it
  // flipped. One upload follows.
  int PaintDisc(int cx, int cy);
  // Where the tool's point falls on the mask, in pixels, and whether it is inside the surface.
  bool ToolPoint(int& cx, int& cy) const;
  float PaintedShare() const { return totalPixels ? static_cast<float>(cleanPixels) / totalPixels : 0; }
  const std::shared_ptr<Texture>& texture() const { return maskTexture; }

  Ref<SpriteRenderer> dirtRenderer;  // the painted surface; its drawn bounds are the paintable area
  Ref<Transform> cloth;              // the tool that paints
  float threshold = 0.9f;            // painted share that finishes
  bool startWhite = false;           // the rice variant: starts white and paints black
  bool interval = false;             // paint at most once per paintInterval
  float paintInterval = 0.02f;       // game seconds
  bool toolWorking = false;          // set by the tool while it may paint (held, or allowed)
  Event<> onDone;

  std::shared_ptr<Texture> maskTexture;
  int totalPixels = 0;
  int cleanPixels = 0;
  bool IsDone = false;
  float lastPaintTime = 0;

 protected:
  void Start() override;
  void Update() override;
  // Whether the tool works now; a member with its own flag overrides it.
  virtual bool ToolWorking() const { return toolWorking; }
  // After the painter is done, following onDone.
  virtual void OnPainted() {}

 private:
  Rgba8 StartColour() const;
  void Bind();
};

}  // namespace oj
