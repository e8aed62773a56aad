// Scrubbing the kernels off the cob: every 1/48 of the cob scrubbed throws one kernel from under
// the finger to its landing point, until the points are used up; at 0.99 the cob is bare.
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scratch/scratch_progress.h"
#include "engine/tween/tween.h"
#include "game/kit/drop/multi_position_control.h"
#include "game/kit/item/item_game.h"
#include "game/kit/item/level_link.h"
#include "game/kit/touch/touch_sprite_renderer.h"
#include "game/shell/data_config.h"
#include "game/shell/module.h"

namespace oj {

class Level27_Phase1 : public ItemGame {
 public:
  DESCRIBE(Level27_Phase1, ItemGame, Required(eraseProgress, touch, multiPosition), Optional(sprCorns, source))

  static constexpr float kDoneAt = 0.99f;
  static constexpr float kKernelShare = 1.0f / 48.0f;  // of the cob, per kernel thrown
  static constexpr float kJumpPower = 6.0f;
  static constexpr float kJumpSeconds = 0.25f;
  static constexpr int kKernelOrder = -14;

  Ref<ScratchProgress> eraseProgress;
  Ref<TouchSpriteRenderer> touch;
  std::vector<std::shared_ptr<Sprite>> sprCorns;  // kernel pictures, one drawn at random
  Ref<MultiPositionControl> multiPosition;        // the landing points, world positions
  Ref<AudioSource> source;                        // the scrubbing loop
  float progress = 0;
  int Count2 = 0;  // kernels thrown so far

  void OnProgress(float p) {
    if (!bound_) return;
    if (p >= kDoneAt) {
      bound_ = false;
      touch->ActiveFalse();
      Done();
    }
    if (p > progress) {
      int n = static_cast<int>(std::floor(p / kKernelShare)) - Count2;
      Vec3 at = level_link::ScreenToWorld(engine().system<Input>().mousePosition());
      at.z = 0;
      for (int i = 0; i < n; ++i) Spawn(at);
    }
    progress = p;
  }

 protected:
  void Start() override {
    eraseProgress->onProgress.AddListener(this, [this](float p) { OnProgress(p); });
  }

 private:
  void Spawn(Vec3 at) {
    if (multiPosition->GetLocalPositions().empty()) return;
    GameObject* corn = engine().CreateObject("Corn", nullptr);
    corn->transform().SetPosition(at);
    corn->transform().SetParent(&transform(), true);
    auto* r = corn->AddComponent<SpriteRenderer>();
    r->SetSortingLayerName("Item");
    r->SetSortingOrder(kKernelOrder);
    if (!sprCorns.empty()) {
      int i = Module::EasyRandom(0, static_cast<int>(sprCorns.size()));
      r->SetSprite(sprCorns[static_cast<size_t>(i)]);
    }
    Tween(corn->transform()).Jump(multiPosition->GetPosition(), kJumpPower, 1, kJumpSeconds);
    ++Count2;
    if (source && GameConfig::Data.VolumeSound && !source->isPlaying()) source->Play();
  }

  bool bound_ = true;
};

}  // namespace oj
