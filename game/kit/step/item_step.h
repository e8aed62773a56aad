#pragma once
// One step of a step scene: a counted item that owns the drop slots and draggables of that
// step. Only the current step's slots take items. The step finishes when all its slots are
// filled (IsDone) or, for steps driven by their draggables, when every draggable is done
// (IsDoneDrag); it then plays its finishing effects, the sequence moves on and the step counts.
#include <string>
#include <vector>

#include "engine/animation/skeleton_component.h"
#include "engine/core/event.h"
#include "game/kit/item/item_game.h"
#include "game/kit/step/item_drag_jorv.h"
#include "game/kit/step/item_drop_jorv.h"
#include "game/kit/step/item_move_jorv.h"

namespace oj {

class ItemStep : public ItemGame {
 public:
  DESCRIBE(ItemStep, ItemGame,
           Optional(itemDrop_Jorvs, itemDrag_Jorvs, temMove_On, temMove_Off, items, isRender, EventDones, itemHides,
                    itemShows, anim, nameAnim, isAnimStep, nameAnimStep),
           Calls(IsDone, IsDoneDrag, OnActive, OffActive))

  static constexpr float kStackStep = 0.01f;  // local z between stacked objects

  // Stores the step's place and hands it to every slot and draggable.
  void Init(int stepIndex);
  // Makes this the current step: its skeleton plays, its slots open, its draggables appear.
  void OnActive();
  void OffActive();
  // Finishes the step when every slot is filled (an empty list passes).
  void IsDone();
  // Finishes the step when every draggable is done (an empty list passes).
  void IsDoneDrag();
  // Brings a draggable in front of the step's stack; returns its new local z.
  float SortPoint(Component* item);
  void OnAnimationComplete(TrackEntry& entry);

  std::vector<Ref<ItemDrop_Jorv>> itemDrop_Jorvs;
  std::vector<Ref<ItemDrag_Jorv>> itemDrag_Jorvs;
  Ref<ItemMove_Jorv> temMove_On;           // slides in when the step finishes
  Ref<ItemMove_Jorv> temMove_Off;          // slides out when the step finishes
  int index = 0;                           // the step's place in the sequence, from Init
  std::vector<Ref<Transform>> items;       // a stack that SortPoint orders by depth
  bool isRender = false;                   // authoring: restack `items` once
  Event<> EventDones;                      // invoked when the step finishes
  std::vector<Ref<GameObject>> itemHides;  // hidden when the step finishes
  std::vector<Ref<GameObject>> itemShows;  // shown when the step finishes
  Ref<SkeletonAnimation> anim;
  std::string nameAnim;     // looped while the step is current
  bool isAnimStep = false;  // play nameAnimStep once first
  bool isOnCompleteAnim = false;
  std::string nameAnimStep;

 private:
  // The finishing sequence shared by both tests; `byDraggables` picks IsDoneDrag's report.
  void Finish(bool byDraggables);
  Routine ReportLater();
};

// A step with nothing of its own beyond ItemStep.
class DragDropManager_Jorv : public ItemStep {
 public:
  DESCRIBE(DragDropManager_Jorv, ItemStep)
};

}  // namespace oj
