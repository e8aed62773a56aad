// A slider along a track driving a progress value in its material (a zip, a curtain, a lid).
// It only moves towards the end of its track and finishes past 90 %. It takes the pointer
// itself and has no step test: a scene keeps it inactive until its own step, and alone in it.
#include <algorithm>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/input/pointer_handler.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/kit/item/level_link.h"
#include "game/kit/step/item_step.h"
#include "game/shell/sound_manager.h"

namespace oj {

class ItemDrag_Scroll_Jorv : public Behaviour, public PointerHandler {
 public:
  DESCRIBE(ItemDrag_Scroll_Jorv, Behaviour, Required(itemStep, sprRender, point_Start, point_End),
           Optional(process, _clipDrag))

  static constexpr float kFinishAt = 0.9f;    // progress that finishes the slider
  static constexpr float kSoundEvery = 0.1f;  // units of travel between drag sounds

  void OnPointerDrag(const PointerEvent& e) override {
    if (isDone) return;
    const Vec3 pointer = cam ? cam->ScreenToWorldPoint(e.screen) : level_link::ScreenToWorld(e.screen);
    const Vec3 here = position(), start = point_Start->position(), end = point_End->position();
    SetPosition(
        {Between(pointer.x, start.x, end.x), Between(pointer.y, here.y, end.y), Between(pointer.z, here.z, end.z)});
    const float whole = glm::distance(start, end);
    process = whole > 0 ? 1 - glm::distance(position(), end) / whole : 1;
    if (mar) mar->SetFloat("_Process", process);
    TryFinish();
    if (_clipDrag && glm::distance(position(), _pointStart) > kSoundEvery) {
      _pointStart = position();
      if (SoundManager::Instance) SoundManager::Instance->OnLoopAudio(_clipDrag, false);
    }
  }
  void OnPointerUp(const PointerEvent&) override { TryFinish(); }

  Ref<ItemStep> itemStep;
  Ref<Camera> cam;
  Ref<SpriteRenderer> sprRender;
  float process = 0;              // progress 0 to 1; the scene value is where it starts
  std::shared_ptr<Material> mar;  // the renderer's own material
  bool isDone = false;
  Ref<Transform> point_Start;
  Ref<Transform> point_End;
  Vec3 _pointStart{0, 0, 0};
  std::shared_ptr<AudioClip> _clipDrag;

 protected:
  void Start() override {
    cam = level_link::LevelCamera();
    isDone = false;
    _pointStart = position();
    mar = sprRender->material();
    mar->SetFloat("_Process", process);
    const Vec3 start = point_Start->position(), end = point_End->position();
    SetPosition(start + (end - start) * std::clamp(process, 0.0f, 1.0f));
  }

 private:
  static float Between(float v, float a, float b) { return std::clamp(v, std::min(a, b), std::max(a, b)); }
  void TryFinish() {
    if (isDone || process < kFinishAt) return;
    isDone = true;
    if (auto* c = gameObject().GetComponent<Collider2D>()) c->SetEnabled(false);
    itemStep->IsDone();
  }
};

}  // namespace oj
