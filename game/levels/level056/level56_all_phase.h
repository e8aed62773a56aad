#pragma once
// The dog-wash level's controller. The first phase is the taps that get the puppy ready; each
// one, once used, is struck off `touchPhase1`, and when none is left the washing phase begins
// (`Phase2`), which the shampoo and the towel wait for. The scene calls the panel move and the
// closing scene; the controller never counts: the level ends through its listed items.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/kit/phase/phase_panel_controller.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Level56_AllPhase : public PhasePanelController {
 public:
  DESCRIBE(Level56_AllPhase, PhasePanelController,
           Optional(touchPhase1, trfClean, trfTable2, trfEffect, render, render2, sprRender, sprRender2, clip),
           Calls(EndPhase1, NextPhase, Outro))

  static constexpr float kOutroPause = 1.0f;  // real seconds between the two beats of the outro
  static constexpr int kTaskDoneSound = 8;    // the sound manager's end-of-task chime

  // A first-phase touch has been used: it comes off the list, and the washing phase begins
  // once the list is empty (again, if it already was).
  void EndPhase1(Ref<TouchSpriteRenderer> touch);
  // Brings the first panel to x 0 (also the towel's last step).
  void NextPhase();
  // The closing scene: the clean coat and the shake at once, then the happy looks.
  void Outro();

  std::vector<Ref<TouchSpriteRenderer>> touchPhase1;  // the first-phase taps still to be made
  bool Phase2 = false;                                // the washing phase has begun
  Ref<Transform> trfClean;                            // shown as the outro begins
  Ref<Transform> trfTable2;                           // shown for the outro's first beat
  Ref<Transform> trfEffect;                           // shown on the second beat
  Ref<SpriteRenderer> render;                         // given sprRender on the second beat
  Ref<SpriteRenderer> render2;                        // given sprRender2 on the second beat
  std::shared_ptr<Sprite> sprRender;
  std::shared_ptr<Sprite> sprRender2;
  std::shared_ptr<AudioClip> clip;  // the second beat's sound
};

}  // namespace oj
