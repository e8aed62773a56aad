// The nail clipper: each long nail it closes on is cut short, and the clipping falls away.
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/kit/item/level_link.h"
#include "game/levels/level030/level30_all_phase.h"
#include "game/levels/level030/level30_nail_tool.h"

namespace oj {

class Level30_NailClipper : public Level30_NailTool {
 public:
  DESCRIBE(Level30_NailClipper, Level30_NailTool, Optional(renders))

  static constexpr int kSnipFx = 9;  // the sound manager's entry for a clip
  static constexpr float kFallSeconds = 0.5f;
  static constexpr float kFallDistance = 2.0f;  // world units the clipping drops

  int Step() const override { return 1; }

  std::vector<Ref<SpriteRenderer>> renders;  // the clipping that falls off each nail, in nail order

 protected:
  Vec2 Reach() const override { return {0.5f, 0.75f}; }
  void WorkNail(int i) override {
    level_link::PlayFx(kSnipFx);
    if (trfNailOld[i]) trfNailOld[i]->gameObject().SetActive(false);
    if (i < static_cast<int>(trfNailNew.size()) && trfNailNew[i]) trfNailNew[i]->gameObject().SetActive(true);
    if (i < static_cast<int>(renders.size())) {
      if (SpriteRenderer* piece = renders[i].get()) {
        piece->SetColor({1, 1, 1, 1});
        Tween(*piece).Fade(0, kFallSeconds);
        Tween(piece->transform()).MoveY(piece->transform().position().y - kFallDistance, kFallSeconds);
      }
      renders.erase(renders.begin() + i);
    }
    Forget(i);
    if (!trfNailOld.empty()) return;
    Level30_AllPhase::SetIndex(2);
    ClickEvent.Invoke();
    gameObject().SetActive(false);
  }
};

}  // namespace oj
