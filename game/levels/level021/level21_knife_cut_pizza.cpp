// The pizza knife. It comes out from under the towel to each cutting place in turn, pointing
// roughly at the pizza; the player turns it by dragging until its guide line shows green and
// lets go to cut. After the last cut the whole pizza gives way to the sliced one.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/kit/drag/carry.h"
#include "game/kit/item/item_game.h"
#include "game/kit/item/level_link.h"
#include "game/kit/touch/touch_sprite_renderer.h"
#include "game/shell/module.h"

namespace oj {

class Level21_KnifeCutPizza : public ItemGame {
 public:
  DESCRIBE(Level21_KnifeCutPizza, ItemGame,
           Required(touch, posSlices, trfCuts, sprLine, trfKnife, trfCenterPizza, trfPizza, animSlice),
           Optional(trf1, trf2, trfTowel, clip), Calls(CallStart))

  static constexpr float kAimDegrees = 3.0f;  // the guide turns green within this of the centre
  static constexpr float kMaxMisaim = 2.0f;   // units along the knife's right axis, either way
  static constexpr float kTowelX = 10.0f;     // world x the towel is pulled to
  static constexpr float kTowelSeconds = 0.5f;
  static constexpr float kTravelSeconds = 1.0f;  // from one cutting place to the next
  static constexpr float kCutY = 7.8f;           // local y the blade runs to
  static constexpr float kCutSeconds = 1.0f;
  static constexpr Vec3 kOutOfSight{100, 100, 100};
  static constexpr Color kGreen{0, 1, 0, 1};
  static constexpr Color kRed{1, 0, 0, 1};

  // Cutting begins: the towel goes, the knife comes to its first place.
  void CallStart() {
    if (trfTowel) Tween(*trfTowel).MoveX(kTowelX, kTowelSeconds);
    if (posSlices.empty()) return;
    Tween(transform()).Move(posSlices.front(), kTravelSeconds).OnComplete([this] {
      Arrive();
      if (trf1) trf1->gameObject().SetActive(false);
      if (trf2) trf2->gameObject().SetActive(true);
      touch->eventOnMouseDrag.Connect(this, &Level21_KnifeCutPizza::OnDrag);
      touch->eventOnMouseUp.Connect(this, &Level21_KnifeCutPizza::OnUp);
    });
  }

  Ref<TouchSpriteRenderer> touch;      // live only while a cut can be made
  std::vector<Vec3> posSlices;         // world, one per cut, used in order
  std::vector<Ref<Animator>> trfCuts;  // the cut lines drawn on the pizza, one per cut
  Ref<SpriteRenderer> sprLine;         // the guide: white on arrival, green aimed, red not
  Ref<Transform> trfKnife;             // the blade, which runs along the knife's up axis
  Ref<Transform> trfCenterPizza;
  Ref<Transform> trf1, trf2;  // hidden and shown at the first cutting place
  Ref<Transform> trfTowel;
  Ref<Transform> trfPizza;          // the whole pizza
  Ref<Animator> animSlice;          // the sliced pizza
  std::shared_ptr<AudioClip> clip;  // the cut

 private:
  Vec3 Up() const { return transform().TransformDirection({0, 1, 0}); }
  Vec3 Right() const { return transform().TransformDirection({1, 0, 0}); }

  // Turns the knife so that its up axis points at `target`; a target on the knife itself leaves
  // it as it is.
  void PointAt(Vec3 target) {
    Vec3 d = target - position();
    if (std::abs(d.x) < 1e-6f && std::abs(d.y) < 1e-6f) return;
    float degrees = std::atan2(d.y, d.x) * 180.0f / 3.14159265f - 90.0f;
    transform().SetEulerAngles({0, 0, degrees});
  }

  float MisaimDegrees() const {
    Vec3 a = Up(), b = trfCenterPizza->position() - position();
    a.z = 0;
    b.z = 0;
    float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-6f || lb < 1e-6f) return 0;
    float c = std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f);
    return std::acos(c) * 180.0f / 3.14159265f;
  }

  void Arrive() {
    posSlices.erase(posSlices.begin());
    touch->ActiveTrue();
    sprLine->SetColor(Color::White());
    Vec3 centre = trfCenterPizza->position();
    PointAt(centre);
    PointAt(centre + Right() * Module::EasyRandom(-kMaxMisaim, kMaxMisaim));
  }

  void OnDrag() {
    Vec3 p = carry::PointerWorld(*touch);
    p.z = 0;
    PointAt(p);
    sprLine->SetColor(MisaimDegrees() <= kAimDegrees ? kGreen : kRed);
  }

  void OnUp() {
    if (sprLine->color == kRed) {
      OnReduceLive();
      return;
    }
    // Green, or still white because the knife was never turned: the cut goes where it points.
    touch->ActiveFalse();
    if (!trfCuts.empty()) {
      if (trfCuts.front()) trfCuts.front()->SetEnabled(true);
      trfCuts.erase(trfCuts.begin());
    }
    level_link::PlayClip(clip);
    Tween(*trfKnife).LocalMoveY(kCutY, kCutSeconds).OnComplete([this] { AfterCut(); });
  }

  void AfterCut() {
    OnLove();
    if (!posSlices.empty()) {
      sprLine->gameObject().SetActive(false);
      trfKnife->SetLocalPosition({0, 0, 0});
      Tween(transform()).Move(posSlices.front(), kTravelSeconds).OnComplete([this] {
        sprLine->gameObject().SetActive(true);
        Arrive();
      });
      return;
    }
    SetPosition(kOutOfSight);
    trfPizza->gameObject().SetActive(false);
    animSlice->SetTrigger("Slice");
  }
};

}  // namespace oj
