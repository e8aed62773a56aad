#pragma once
// A washing tool of the sink: the dish-liquid bottle (which paints foam on) or a scrubber (which
// takes it off). Held, it follows the finger and opens the current dish's surface; released, it
// goes back to its place, and when its stroke is finished by its mode and threshold it hands
// over to the next tool. It never reports itself done: the washing phase ends the level's part.
#include "engine/audio/audio_source.h"
#include "engine/scratch/scratch_mask.h"
#include "game/kit/item/item_game.h"
#include "game/kit/touch/touch_sprite_renderer.h"
#include "game/levels/level007/level7_phase2.h"

namespace oj {

class Level7_Scratch : public ItemGame {
 public:
  DESCRIBE(Level7_Scratch, ItemGame, Required(touch, Level7), Optional(progressClean, Mode, source), Calls(OnReset))

  static constexpr float kHomeSeconds = 0.2f;
  static constexpr float kHandOverDelay = 0.2f;  // real seconds from a finished stroke to the washing's turn

  // Makes the tool pressable again.
  void OnReset();
  TouchSpriteRenderer* GetTouch() const { return touch.get(); }
  // Whether a stroke that left the surface at `fraction` is finished: an Erase tool at or above
  // its threshold, a Restore tool at or below it.
  bool Finished(float fraction) const;

  Ref<TouchSpriteRenderer> touch;
  Ref<Level7_Phase2> Level7;
  float progressClean = 0.1f;             // the stroke's threshold, an erased fraction
  ScratchMode Mode = ScratchMode::Erase;  // Restore for the bottle, which paints foam on
  Ref<AudioSource> source;                // the tool's own looping sound

 protected:
  void Start() override;

 private:
  void OnDown();
  void OnDrag();
  void OnUp();
};

}  // namespace oj
