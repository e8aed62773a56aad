#pragma once
// A scratch surface: a mask over a sprite that a pointer-driven brush erases or restores.
//
//   - name: dirt
//     ScratchLayer: {mode: Erase, brushSize: 0.8, BrushScale: [2, 2], offset: [0, 1.1, 0]}
//     ScratchProgress: {onProgress: [../sponge.OnProgress]}
//     children: [{name: stain, sprite: stain}]      # the display object, when it is a child
//
// Each frame the surface polls the pointer itself. While pointer 0 is held, the input switch is
// on and the scratch gate `IsAction` is open, the brush follows the pointer's world point plus
// `offset`, dabbing along the path between this frame's sample and the last one so that a fast
// stroke leaves no gap. Both gates are open from construction; tools close `IsAction` while
// they are not held. Only the sprite's visible pixels (alpha above 0) are measured, so a
// surface can reach both 0.01 and 0.99.
//
// The display object's renderer draws through its own copy of its material with the mask as
// the texture "_MaskTex" (the shader "scratch" multiplies the sprite's alpha by it, unless the
// scene gave the material a shader of its own) and the sprite's rectangle in its texture as
// the colour "_MaskUv" (u0, v0, u1, v1). The mask lives in a texture on the processor; each
// late update copies only the rectangle that changed and uploads only that.
#include <cstdint>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/scratch/scratch_mask.h"
#include "engine/scratch/scratch_shape.h"

namespace oj {

class Texture;

class ScratchLayer : public Component {
  DESCRIBE(ScratchLayer, Component,
           Optional(mode, brushSize, BrushScale, offset, inputEnabled, IsAction, displayObject),
           Calls(FillInstantly, ClearInstantly))

  static constexpr float kPixelsPerUnit = 50.0f;  // mask resolution in the sprite's local units

  // The whole mask erased (fraction 1), or nothing erased (fraction 0); each counts as a stroke.
  void FillInstantly();
  void ClearInstantly();

  // The erased fraction of the sprite's visible pixels, in [0, 1].
  float ErasedFraction();
  // Goes up with every stroke, fill and clear the surface takes.
  std::uint64_t changeCount() const { return changes_; }

  // Sets the sprite's shape directly (for a surface whose sprite the drawing side cannot read);
  // the mask starts again, nothing erased.
  void SetShape(ScratchShape shape);
  const ScratchMask& mask();
  // The rectangle of the mask last uploaded, in mask pixels.
  PixelRect lastUpload() const { return lastUpload_; }
  // The texture the display object draws the mask from (alpha: how much of the sprite shows);
  // null until the surface first draws.
  const std::shared_ptr<Texture>& maskTexture() const { return maskTexture_; }

  static constexpr const char* kMaskTextureName = "_MaskTex";
  static constexpr const char* kMaskUvName = "_MaskUv";
  static constexpr const char* kShaderName = "scratch";

  // Where a world point falls on the mask, in mask pixels (the brush's centre for that point).
  Vec2 MaskPoint(Vec2 world);

  ScratchMode mode = ScratchMode::Erase;
  float brushSize = 0.6f;         // world units across the brush at BrushScale (1, 1)
  Vec2 BrushScale{1, 1};          // multiplies brushSize on x and y
  Vec3 offset{0, 0, 0};           // world units added to the pointer's point (a tool's tip)
  bool inputEnabled = true;       // when off, the pointer is ignored
  bool IsAction = true;           // the scratch gate: strokes are taken only while it is open
  Ref<GameObject> displayObject;  // the object of the masked sprite; this object when unset

 protected:
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  GameObject& display();
  void EnsureMask();
  Vec2 BrushRadius();
  // Copies a rectangle of the mask into the texture and marks it for upload.
  void CopyToTexture(const PixelRect& r);
  // Puts the mask into the display renderer's material.
  void BindMask();

  ScratchMask mask_;
  ScratchShape shape_;
  bool hasShape_ = false;
  bool maskReady_ = false;
  bool hadSample_ = false;  // the pointer was taking strokes last frame
  Vec2 lastWorld_{0, 0};
  std::uint64_t changes_ = 0;
  PixelRect lastUpload_;
  std::shared_ptr<Texture> maskTexture_;
  const void* boundRenderer_ = nullptr;  // the renderer whose material holds the mask
};

}  // namespace oj
