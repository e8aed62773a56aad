// A present to pack in level 69: dropped anywhere over the box's opening it goes into the first
// free slot inside, whose own picture then shows it; dropped elsewhere it turns back and stays
// where it was let go.
#include <vector>

#include "engine/physics/collider_2d.h"
#include "game/kit/drag/drag_item_h.h"
#include "game/levels/common/level71_target_drop_h.h"
#include "game/levels/level069/level69_track_fill_box_h.h"

namespace oj {

class Level69_DragDropOneToMany_H : public DragItem_H {
 public:
  DESCRIBE(Level69_DragDropOneToMany_H, DragItem_H, Required(trackFill, dropTargets), Optional(IsDeactive))

  Level69_DragDropOneToMany_H() {
    zoneDrop = true;
    miss = DragMiss::StayWhereReleased;
    consume = DragConsume::Collider;
  }

  std::vector<Ref<Level71_TargetDrop_H>> dropTargets;  // the slots in the box, filled in order
  Ref<Level69_TrackFillBox_H> trackFill;
  bool IsDeactive = false;  // a packed item goes, its slot's picture stands in for it

 protected:
  void Start() override {
    trfDrops.assign(dropTargets.begin(), dropTargets.end());
    DragItem_H::Start();
  }
  void OnPlaced(Transform& /*target*/, int /*index*/) override {
    SetEnabled(false);
    if (IsDeactive) gameObject().SetActive(false);
    trackFill->TrackFill(this);
  }
};

}  // namespace oj
