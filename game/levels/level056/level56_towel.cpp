// The towel of the dog wash: once the puppy is ready it wipes two surfaces under one stroke, the
// mud on the puppy's face and paws and the lather the shampoo has left. At each release a surface
// that is wiped clean goes, with a sparkle and praise; when both have gone the towel is put away
// and fires its finish for the closing scene.
#include "engine/render/particle_system.h"
#include "engine/scratch/scratch_layer.h"
#include "engine/scratch/scratch_progress.h"
#include "game/kit/item/level_link.h"
#include "game/kit/touch/touch_tool.h"
#include "game/levels/level056/level56_all_phase.h"

namespace oj {

class Level56_Towel : public TouchTool {
 public:
  DESCRIBE(Level56_Towel, TouchTool,
           Required(level56, scratchCardDirty, scratchCardPaint, eraseProgressDirty, eraseProgressPaint,
                    trfScratchDirty, trfScratchPaint),
           Optional(trfEffectDirty, trfEffectPaint))

  static constexpr float kWipedClean = 0.95f;  // erased fraction that finishes a surface
  static constexpr int kTaskDoneSound = 8;     // the sound manager's end-of-task chime

  Level56_Towel() {
    wrongMove = WrongMoveReaction::ReduceLive;
    praise = false;  // each surface praises as it goes
  }

  Ref<Level56_AllPhase> level56;
  Ref<ScratchLayer> scratchCardDirty;  // the mud
  Ref<ScratchLayer> scratchCardPaint;  // the lather (Restore while the shampoo lays it on)
  Ref<ScratchProgress> eraseProgressDirty;
  Ref<ScratchProgress> eraseProgressPaint;
  Ref<Transform> trfScratchDirty;  // hidden once the mud is wiped off
  Ref<Transform> trfScratchPaint;  // hidden once the lather is wiped off
  Ref<Transform> trfEffectDirty;   // a burst of sparkles where the mud was
  Ref<Transform> trfEffectPaint;   // the same where the lather was
  // The last erased fractions reported. A wipe starts at 0, so a surface that has never
  // reported is not taken for clean.
  float progressDirty = 0;
  float progressPaint = 0;

 protected:
  void Start() override {
    TouchTool::Start();
    // Neither surface takes a stroke until the towel itself is at work.
    scratchCardDirty->IsAction = false;
    scratchCardPaint->IsAction = false;
    eraseProgressDirty->onProgress.AddListener(this, [this](float f) { progressDirty = f; });
    eraseProgressPaint->onProgress.AddListener(this, [this](float f) { progressPaint = f; });
  }

  bool GateMet() const override { return level56 && level56->Phase2; }

  void BeginWork() override {
    TouchTool::BeginWork();
    for (ScratchLayer* s : {scratchCardDirty.get(), scratchCardPaint.get()})
      if (s->mode == ScratchMode::Erase) s->IsAction = true;
  }

  // The loop stops on every release, whatever the sound setting says now.
  void EndWork() override {
    for (ScratchLayer* s : {scratchCardDirty.get(), scratchCardPaint.get()})
      if (s->mode == ScratchMode::Erase) s->IsAction = false;
    if (source) source->Stop();
  }

  bool FinishTest() override {
    WipeIfClean(progressDirty, *trfScratchDirty, *scratchCardDirty, trfEffectDirty.get());
    WipeIfClean(progressPaint, *trfScratchPaint, *scratchCardPaint, trfEffectPaint.get());
    return !trfScratchDirty->gameObject().activeSelf() && !trfScratchPaint->gameObject().activeSelf();
  }

  void OnFinished() override {
    level56->NextPhase();
    gameObject().SetActive(false);
  }

 private:
  void WipeIfClean(float progress, Transform& surface, const ScratchLayer& card, Transform* effect) {
    if (progress < kWipedClean || !surface.gameObject().activeSelf() || card.mode != ScratchMode::Erase) return;
    if (effect) {
      effect->gameObject().SetActive(true);
      if (auto* particles = effect->gameObject().GetComponent<ParticleSystem>()) particles->Play();
      level_link::PlayFx(kTaskDoneSound);
    }
    surface.gameObject().SetActive(false);
    OnLove();
  }
};

}  // namespace oj
