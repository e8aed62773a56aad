#pragma once
// Erases a sprite's mask with a brush texture, pixel by pixel on the processor: the sprite's
// material samples a mask texture, and each stroke subtracts the brush's alpha from the mask's
// in a brush-sized rectangle around a world point. It counts the mask pixels cut out, so that a
// caller can tell how much has been erased. Strokes come from scene wiring and level code.
//
// The mask point of a world point ignores the sprite's rotation and scale: the drawer is for
// upright, unscaled pictures.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace oj {

class TextureDrawer : public Behaviour {
 public:
  DESCRIBE(TextureDrawer, Behaviour, Required(brushTexture),
           Optional(maskTextureName, savingTime, cutoutThresh, onDrawStart, onDrawFinish), Calls(SavingDone))

  // One stroke centred on a world point; ignored while the last one is still being saved.
  void DrawAt(Vec2 targetPosition);
  void SetMaskTexture(std::shared_ptr<Texture> tex);
  void SaveTexture();
  void UpdateCounter();
  void Init();
  void InitMask();
  void InitBrush();
  void SavingDone() { isSaving = false; }

  std::string maskTextureName = "_MaskTex";            // the material's texture slot of the mask
  float savingTime = 0.02f;                            // seconds of lock after each stroke
  std::shared_ptr<Texture> brushTexture;               // its alpha is what a stroke takes away
  int brushWidth = 0, brushHeight = 0;                 // pixels
  std::vector<Color> brushPixels;                      // row by row, x + y * brushWidth
  int totalPixel = 0, whitePixel = 0, blackPixel = 0;  // mask pixels in all, kept, cut out
  float cutoutThresh = 0.2f;                           // alpha below which a pixel counts as cut out
  std::shared_ptr<Texture> dynamicMaskTexture;         // the working copy of the mask
  std::vector<Color> colors;                           // the pixels of one stroke
  Ref<SpriteRenderer> sr;
  glm::ivec2 drawBoxUpperLeft{0, 0};  // mask pixels: corner of the last stroke's rectangle
  glm::ivec2 drawBoxResize{0, 0};     // mask pixels: its size
  bool isSaving = false;
  Event<> onDrawStart;
  Event<> onDrawFinish;

 protected:
  void Awake() override { sr = gameObject().GetComponent<SpriteRenderer>(); }
  void Start() override { Init(); }
};

}  // namespace oj
