#include "game/kit/step/item_drop_jorv.h"

#include "game/kit/step/item_drag_jorv.h"
#include "game/kit/step/item_step.h"

namespace oj {

Collider2D* ItemDrop_Jorv::Col() {
  if (!col) col = gameObject().GetComponent<Collider2D>();
  return col.get();
}

void ItemDrop_Jorv::GetItem(ItemDrag_Jorv*) {
  if (Collider2D* c = Col()) c->SetEnabled(false);
  isDone = true;
  if (itemStep) itemStep->IsDone();
}

void ItemDrop_Jorv::SetItem(ItemDrag_Jorv* item) {
  Transform& t = item->transform();
  Vec3 p = position();
  t.SetPosition({p.x, p.y, p.z - kFrontOffset});
  t.SetLocalScale(Vec3(scaleItem));
  if (parent) t.SetParent(&transform(), true);
}

void ItemDrop_Jorv::GetItemStep(ItemStep* step, int) { itemStep = step; }

void ItemDrop_Jorv::OffActive() {
  if (Collider2D* c = Col()) c->SetEnabled(false);
}

void ItemDrop_Jorv::OnActive() {
  if (Collider2D* c = Col()) c->SetEnabled(true);
}

// A slot that collects several draggables, each on its own placement point, and tells its step
// only once all of them are in.
class ItemDropAll_Jorv : public ItemDrop_Jorv {
 public:
  DESCRIBE(ItemDropAll_Jorv, ItemDrop_Jorv, Optional(itemDrag_Jorvs, Points))

  void SetItem(ItemDrag_Jorv* item) override {
    for (size_t k = 0; k < itemDrag_Jorvs.size() && k < Points.size(); ++k) {
      if (itemDrag_Jorvs[k].get() != item || !Points[k]) continue;
      item->transform().SetPosition(Points[k]->position());
      item->transform().SetLocalScale(Vec3(scaleItem));
      return;
    }
  }
  void GetItem(ItemDrag_Jorv*) override {
    for (auto& d : itemDrag_Jorvs)
      if (d && !d->isDone) return;
    if (Collider2D* c = Col()) c->SetEnabled(false);
    isDone = true;
    if (itemStep) itemStep->IsDone();
  }

  std::vector<Ref<ItemDrag_Jorv>> itemDrag_Jorvs;  // the draggables it takes
  std::vector<Ref<Transform>> Points;              // one placement per draggable, same order
};

}  // namespace oj
