// A tool (sponge, towel, brush) dragged over a scratch surface to clean it. The surface only
// takes strokes while the tool is held; a release that finds enough erased hides the dirt,
// shows an effect, sends the tool away and counts. The erased fraction is compared only at
// release, so the tool finishes on the release after the threshold is crossed.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/scratch/scratch_layer.h"
#include "engine/scratch/scratch_progress.h"
#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/item_game.h"
#include "game/kit/item/level_link.h"
#include "game/kit/tap/tap_lists.h"
#include "game/kit/touch/touch_sprite_renderer.h"
#include "game/shell/data_config.h"

namespace oj {

class DragDropScratch : public ItemGame {
 public:
  DESCRIBE(DragDropScratch, ItemGame, Required(touch, scratchCard, eraseProgress),
           Optional(trfBegin, trfDrag, trfScrath, progressClean, trfEffect, touchRequirment, clip, source, EventClean),
           Calls(OnProgress))

  static constexpr float kHomeSeconds = 0.2f;
  static constexpr int kCleanFx = 8;  // the sound manager's entry for a finished clean

  TouchSpriteRenderer* GetTouch() const { return touch.get(); }
  // The reporter's progress handler: the last erased fraction.
  void OnProgress(float value) { progress = value; }

  Ref<TouchSpriteRenderer> touch;
  Ref<Transform> trfBegin;                                // shown while the tool is not held
  Ref<Transform> trfDrag;                                 // shown while it is held
  Ref<ScratchLayer> scratchCard;                          // the surface it cleans
  Ref<ScratchProgress> eraseProgress;                     // that surface's reporter
  Ref<Transform> trfScrath;                               // hidden once clean
  float progressClean = 0.9f;                             // erased fraction needed to finish
  Ref<Transform> trfEffect;                               // shown once clean
  std::vector<Ref<TouchSpriteRenderer>> touchRequirment;  // consumed before the tool works
  float progress = 0;                                     // last erased fraction reported
  Vec2 posBegin{0, 0};                                    // the tool's local x and y at start
  std::shared_ptr<AudioClip> clip;                        // finish sound; empty: sound effect 8
  Ref<AudioSource> source;                                // scrubbing sound while held
  Event<> EventClean;

 protected:
  void Start() override {
    posBegin = Vec2(localPosition());
    touch->eventOnMouseDown.Connect(this, &DragDropScratch::OnDown);
    touch->eventOnMouseDrag.Connect(this, &DragDropScratch::OnDrag);
    touch->eventOnMouseUp.Connect(this, &DragDropScratch::OnUp);
    scratchCard->IsAction = false;
    eraseProgress->onProgress.AddListener(this, [this](float f) { OnProgress(f); });
  }

 private:
  bool Unmet() const { return tap::AnyEnabled(touchRequirment); }
  void Shown(const Ref<Transform>& t, bool on) {
    if (t) t->gameObject().SetActive(on);
  }
  void OnDown() {
    Shown(trfBegin, false);
    Shown(trfDrag, true);
    if (Unmet()) return;
    scratchCard->IsAction = true;
    if (source && GameConfig::Data.VolumeSound) source->Play();
  }
  void OnDrag() { carry::Follow(touch->myTransform(), carry::PointerWorld(*touch)); }
  void OnUp() {
    Shown(trfBegin, true);
    Shown(trfDrag, false);
    Tween(touch->myTransform()).LocalMove({posBegin.x, posBegin.y, 0}, kHomeSeconds);
    if (Unmet()) {
      OnReduceLive();
      return;
    }
    scratchCard->IsAction = false;
    // Stopped whatever the switch says now: a loop begun with sound on and left running would be
    // heard again as soon as sound is switched back on.
    if (source) source->Stop();
    if (progress < progressClean) return;
    if (clip) {
      level_link::PlayClip(clip);
    } else {
      level_link::PlayFx(kCleanFx);
    }
    Shown(trfScrath, false);
    EventClean.Invoke();
    touch->ActiveFalse();
    Shown(trfEffect, true);
    gameObject().SetActive(false);
    Done();
  }
};

}  // namespace oj
