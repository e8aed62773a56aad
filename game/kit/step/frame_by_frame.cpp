// Sprite flip-books that restart from their first frame each time their object is shown: a
// liquid animation that ends by showing its result, and a looping or one-shot frame sequence.
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace oj {

// One liquid animation's frames.
struct LiquidFrames {
  std::vector<std::shared_ptr<Sprite>> sprs;
};

template <>
struct Codec<LiquidFrames> {
  static void Load(LiquidFrames& f, const DataNode& n, LoadContext& ctx) {
    if (!n.IsMap()) ThrowBadValue(n, "{sprs: [sprites]}");
    for (auto& [k, v] : n.map) {
      if (k != "sprs") throw ContentError(v, "unknown key '" + k + "' in a frame list");
      Codec<std::vector<std::shared_ptr<Sprite>>>::Load(f.sprs, v, ctx);
    }
  }
};

namespace {
void SetAll(const std::vector<Ref<GameObject>>& list, bool on) {
  for (auto& o : list)
    if (o) o->SetActive(on);
}
}  // namespace

class AnimLiqid_Jorv : public Behaviour {
 public:
  using TypeLiqid_Jorv = LiquidFrames;

  DESCRIBE(AnimLiqid_Jorv, Behaviour, Required(spr, typeLiqid_Jorv),
           Optional(index, ObjHideDones, ObjShowDones, ObjHideDones1, ObjShowDones1))

  static constexpr float kFrameSeconds = 0.15f;
  static constexpr int kTwoStage = 5;  // the animation with a second stage
  static constexpr float kSecondStageSeconds = 2;

  int index = 0;  // which frame list plays
  Ref<SpriteRenderer> spr;
  std::vector<Ref<GameObject>> ObjHideDones, ObjShowDones, ObjHideDones1, ObjShowDones1;
  std::vector<TypeLiqid_Jorv> typeLiqid_Jorv;

 protected:
  void OnEnable() override { Run(Play()); }

 private:
  Routine Play() {
    for (auto& sprite : typeLiqid_Jorv.at(static_cast<size_t>(index)).sprs) {
      spr->SetSprite(sprite);
      co_await Seconds(kFrameSeconds);
    }
    co_await Seconds(kFrameSeconds);
    SetAll(ObjHideDones, false);
    SetAll(ObjShowDones, true);
    if (index == kTwoStage) {
      spr->SetSprite(nullptr);
      co_await Seconds(kSecondStageSeconds);
      SetAll(ObjHideDones1, false);
      SetAll(ObjShowDones1, true);
    }
    gameObject().SetActive(false);
  }
};

class FrameByFrame_Jorv : public Behaviour {
 public:
  DESCRIBE(FrameByFrame_Jorv, Behaviour, Required(spr, typeLiqid_Jorv), Optional(isNLoop, objShow, objHide, timeAnim))

  Ref<SpriteRenderer> spr;
  std::vector<std::shared_ptr<Sprite>> typeLiqid_Jorv;  // the frames
  bool isNLoop = false;                                 // play once, then show and hide the lists and switch off
  std::vector<Ref<GameObject>> objShow, objHide;
  float timeAnim = 0.35f;  // seconds per frame

 protected:
  void OnEnable() override { Run(Play()); }

 private:
  Routine Play() {
    if (!isNLoop) {
      for (size_t k = 0;; k = (k + 1) % typeLiqid_Jorv.size()) {
        spr->SetSprite(typeLiqid_Jorv.at(k));
        co_await Seconds(timeAnim);
      }
    }
    for (auto& frame : typeLiqid_Jorv) {
      spr->SetSprite(frame);
      co_await Seconds(timeAnim);
    }
    SetAll(objShow, true);
    SetAll(objHide, false);
    gameObject().SetActive(false);
  }
};

}  // namespace oj
