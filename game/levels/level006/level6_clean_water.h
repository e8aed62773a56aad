#pragma once
// The rinse of the rug-washing level: a shower head slid up and down the rug's middle. Every
// frame of rinsing over the rug fades the three painted layers together; once they are all but
// gone, a release ends the pass.
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/render/sprite_renderer.h"
#include "game/kit/touch/touch_tool.h"

namespace oj {

// Defined in level6_all_phase.h, which files including this one include as well.
class Level6_AllPhase;

class Level6_CleanWater : public TouchTool {
 public:
  DESCRIBE(Level6_CleanWater, TouchTool, Required(Level6, renderWater, renderBot, renderDat),
           Optional(trfThamban, time, currentTime), Calls(OnReset, ResetRender))

  static constexpr float kBandBottom = -1.5f;  // world y of the rinsed band: the rug
  static constexpr float kBandTop = 6.5f;
  static constexpr float kRinsedAlpha = 0.05f;  // layers at or below this are rinsed away
  static constexpr Vec3 kHome{0.0f, -5.0f, 0.0f};
  static constexpr float kPassDelay = 0.2f;  // real seconds from the finishing release to the swap
  static constexpr int kCleanFx = 8;         // the sound manager's finished-task effect

  Level6_CleanWater() { praise = false; }

  // A fresh rug: usable again, with the whole rinse still to do.
  void OnReset();
  // The three layers opaque again (their surfaces decide what shows of them).
  void ResetRender();

  Ref<Level6_AllPhase> Level6;
  Ref<SpriteRenderer> renderWater;  // the painted layers, faded together
  Ref<SpriteRenderer> renderBot;
  Ref<SpriteRenderer> renderDat;
  // trfEffect: the sparkles played when a rinse ends.
  Ref<Transform> trfThamban;   // while this rug is still in the pile, no sparkles
  float time = 1.5f;           // seconds of rinsing over the rug that a wash takes
  float currentTime = 1.5f;    // seconds of rinsing still needed
  Color col = Color::White();  // applied to the three layers

 protected:
  void Start() override;
  // The hose runs up and down the middle of the rug.
  Vec3 Aim(Vec3 pointer) const override { return {0, pointer.y, 0}; }
  void OnDragged() override;
  Vec3 Home() const override { return kHome; }
  bool FinishTest() override { return col.a <= kRinsedAlpha; }
  void OnFinished() override;

 private:
  void ApplyColour();
  void PlayEffect();
};

}  // namespace oj
