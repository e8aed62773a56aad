// A handle pulled upwards that reveals a picture through two masked materials (a blind rolled
// up, a sheet pulled off). Within `Radius` of the top (as a share of the track) it finishes and
// rises the rest of the way by itself.
#include <algorithm>
#include <memory>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/kit/step/item_step.h"

namespace oj {

class ItemDrag_Scroll_Jorv1 : public ItemDrag_Jorv {
 public:
  DESCRIBE(ItemDrag_Scroll_Jorv1, ItemDrag_Jorv, Required(itemStep, pointStart, Target, spriteMain),
           Optional(spaceY, processFirst, marMain, marMask, spriteMask, localPointZ, localPointZMask, Radius))

  static constexpr float kRiseSpeed = 10;  // units per second once finished

  void OnStart() override {
    ItemDrag_Jorv::OnStart();
    if (marMain) marMain = marMain->Clone();
    if (marMask) marMask = marMask->Clone();
    _sizeY = spriteMain->sprite ? spriteMain->sprite->size().y : 0;
    pointStart->SetLocalPosition({0, -_sizeY / 2, 0});
    SetLocalPosition({0, _sizeY * processFirst - _sizeY / 2, localPointZ});
    Target->SetLocalPosition({0, _sizeY / 2, 0});
    if (marMain) spriteMain->SetSharedMaterial(marMain);
    max = Target->position().y - pointStart->position().y;
    SetProcess(processFirst);
    pointY = localPosition().y;
    if (spriteMask) {
      if (marMask) spriteMask->SetSharedMaterial(marMask);
      spriteMask->transform().SetLocalPosition(
          {0, localPosition().y - _sizeY / 2 + processFirst * max, localPointZMask});
    }
  }
  void OnDrag() override {
    if (isDone || itemStep->index != index) return;
    FollowPointer();
    pointY = std::max(pointY, localPosition().y);
    const Vec3 local = localPosition();
    const float top = Target->localPosition().y;
    SetLocalPosition({Target->localPosition().x, std::clamp(local.y + spaceY, std::min(pointY, top), top), local.z});
    const float d = Follow();
    if (max > 0 && d / max < Radius) {
      isDone = true;
      if (Collider2D* c = Col()) c->SetEnabled(false);
      itemStep->IsDone();
      Run(Rise());
    }
  }
  void OnDrop() override {
    Vec3 p = localPosition();
    SetLocalPosition({p.x, p.y, localPointZ});
  }

  Ref<ItemStep> itemStep;
  float spaceY = 0;           // units the handle sits above the finger
  float processFirst = 0;     // progress at start
  Ref<Transform> pointStart;  // bottom of the reveal
  Ref<Transform> Target;      // top of the reveal
  float pointY = 0;           // local: the highest finger height reached
  std::shared_ptr<Material> marMain;
  Ref<SpriteRenderer> spriteMain;
  std::shared_ptr<Material> marMask;
  Ref<SpriteRenderer> spriteMask;
  float max = 0;     // world height of the track
  float _sizeY = 0;  // height of the main sprite
  float localPointZ = 0, localPointZMask = 0;
  float Radius = 0.1f;  // finishing threshold, a share of max

 private:
  void SetProcess(float value) {
    if (marMain) marMain->SetFloat("_Process", value);
    if (marMask) marMask->SetFloat("_Process", value);
  }
  // The materials and the mask follow the handle; returns its distance to the top.
  float Follow() {
    const float d = glm::distance(Vec2(position()), Vec2(Target->position()));
    SetProcess(max > 0 ? 1 - d / max : 1);
    if (spriteMask)
      spriteMask->transform().SetLocalPosition({0, localPosition().y - _sizeY / 2 + (max - d), localPointZMask});
    return d;
  }
  Routine Rise() {
    while (localPosition().y < Target->localPosition().y) {
      Vec3 p = localPosition();
      SetLocalPosition({p.x, p.y + kRiseSpeed * time().delta, p.z});
      Follow();
      co_await NextFrame();
    }
    const Vec3 top = Target->localPosition();
    SetLocalPosition({top.x, top.y, localPosition().z});
    Follow();
  }
};

}  // namespace oj
