#pragma once
// A drop slot of the step kit. Its collider is on only while its step is current; a draggable
// placed in it snaps on (0.05 in front), takes the slot's scale and tells the step.
#include "engine/core/behaviour.h"
#include "engine/physics/collider_2d.h"

namespace oj {

class ItemDrag_Jorv;
class ItemStep;

class ItemDrop_Jorv : public Behaviour {
 public:
  DESCRIBE(ItemDrop_Jorv, Behaviour, Optional(scaleItem, parent), Calls(OnActive, OffActive))

  static constexpr float kFrontOffset = 0.05f;  // units a placed item sits in front of the slot

  virtual void GetItem(ItemDrag_Jorv* item);
  virtual void SetItem(ItemDrag_Jorv* item);
  void GetItemStep(ItemStep* step, int index);
  void OffActive();
  void OnActive();

  Ref<ItemStep> itemStep;  // written by ItemStep::Init
  bool isDone = false;
  Ref<Collider2D> col;
  float scaleItem = 1;     // uniform local scale of a placed item
  Ref<GameObject> parent;  // when set, a placed item goes under the slot

 protected:
  void Awake() override { Col(); }
  void Start() override { isDone = false; }
  // Fetched when missing: a slot in a panel still hidden has not woken when the sequencer
  // switches it off at start.
  Collider2D* Col();
};

}  // namespace oj
