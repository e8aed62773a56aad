// The nail file: each cut nail it is put to is filed smooth while the filing plays; the file
// stays out of reach until it is done.
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/kit/item/level_link.h"
#include "game/levels/level030/level30_all_phase.h"
#include "game/levels/level030/level30_nail_tool.h"

namespace oj {

class Level30_NailFile : public Level30_NailTool {
 public:
  DESCRIBE(Level30_NailFile, Level30_NailTool, Optional(trfAnim))

  static constexpr int kRaspFx = 10;             // the sound manager's entry for filing
  static constexpr float kFilingSeconds = 1.0f;  // real seconds

  int Step() const override { return 2; }

  Ref<Transform> trfAnim;  // the filing, played over the nail; hidden at first

 protected:
  Vec2 Reach() const override { return {1.0f, 0.75f}; }
  void WorkNail(int i) override {
    const Vec3 at = trfNailOld[i] ? trfNailOld[i]->position() : position();
    if (trfNailOld[i]) trfNailOld[i]->gameObject().SetActive(false);
    if (i < static_cast<int>(trfNailNew.size()) && trfNailNew[i]) trfNailNew[i]->gameObject().SetActive(true);
    if (trfAnim) {
      trfAnim->SetPosition(at);
      trfAnim->gameObject().SetActive(true);
    }
    Show(false);
    level_link::PlayFx(kRaspFx);
    Forget(i);
    AfterReal(kFilingSeconds, [this] {
      if (trfAnim) trfAnim->gameObject().SetActive(false);
      Show(true);
      if (!trfNailOld.empty()) return;
      Level30_AllPhase::SetIndex(3);
      ClickEvent.Invoke();
      gameObject().SetActive(false);
    });
  }

 private:
  // The file's own look and its touch's collider.
  void Show(bool on) {
    if (auto* look = gameObject().GetComponent<SpriteRenderer>()) look->SetEnabled(on);
    if (BoxCollider2D* box = touch->GetBox()) box->SetEnabled(on);
  }
};

}  // namespace oj
