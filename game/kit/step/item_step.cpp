/*
 * Runs one step from opening to report. Init stamps the slots and draggables, OnActive opens them,
 * and each completion test returns early while its list still has something pending. Either test
 * then enters Finish, which fires the effects and scene events, asks StepManager to advance and
 * reports through Done, at once or after a delay.
 */
#include "game/kit/step/item_step.h"

#include "game/kit/effects/emoji_control.h"
#include "game/kit/step/step_manager.h"

namespace oj {

void ItemStep::Init(int stepIndex) {
  index = stepIndex;
  for (auto& slot : itemDrop_Jorvs)
    if (slot) slot->itemStep = this;
  for (auto& drag : itemDrag_Jorvs)
    if (drag) drag->index = stepIndex;
}

void ItemStep::OnActive() {
  if (anim) {
    if (isAnimStep) {
      anim->state().SetAnimation(0, nameAnimStep, false);
      anim->state().Complete.Connect(this, [this](TrackEntry& e) { OnAnimationComplete(e); });
      isOnCompleteAnim = true;
    } else {
      anim->state().SetAnimation(0, nameAnim, true);
    }
  }
  for (auto& slot : itemDrop_Jorvs)
    if (slot) slot->OnActive();
  for (auto& drag : itemDrag_Jorvs) {
    if (!drag) continue;
    drag->gameObject().SetActive(true);
    drag->OnActive();
  }
}

void ItemStep::OffActive() {
  for (auto& slot : itemDrop_Jorvs)
    if (slot) slot->OffActive();
  for (auto& drag : itemDrag_Jorvs)
    if (drag) drag->OffActive();
}

void ItemStep::IsDone() {
  for (auto& slot : itemDrop_Jorvs)
    if (slot && !slot->isDone) return;
  Finish(false);
}

void ItemStep::IsDoneDrag() {
  for (auto& drag : itemDrag_Jorvs)
    if (drag && !drag->isDone) return;
  Finish(true);
}

void ItemStep::Finish(bool byDraggables) {
  if (temMove_On) temMove_On->OnActive();
  if (temMove_Off) temMove_Off->OffActive();
  if (EmojiControl::Instance && StepManager::isEmojiDone) EmojiControl::Instance->OnLove();
  for (auto& o : itemHides)
    if (o) o->SetActive(false);
  for (auto& o : itemShows)
    if (o) o->SetActive(true);
  EventDones.Invoke();
  // Next() runs before the step reports; with no StepManager `last` is false and Done follows
  // immediately.
  const bool last = StepManager::Instance && StepManager::Instance->Next();
  if (!last) {
    Done();
  } else if (byDraggables && StepManager::delayTimeComplete == 0) {
    // Only the draggable path skips the coroutine on a zero delay; the slot path still goes
    // through ReportLater.
    Done();
  } else {
    Run(ReportLater());
  }
}

Routine ItemStep::ReportLater() {
  co_await Seconds(StepManager::delayTimeComplete);
  Done();
}

// Restacks `items` by index, then puts the given object one extra gap in front: three items get z
// 0, -0.01 and -0.02, and the object gets -0.04. Null entries keep their index, and an empty list
// leaves the object's z unchanged.
float ItemStep::SortPoint(Component* item) {
  Transform& t = item->transform();
  if (items.empty()) return t.localPosition().z;
  for (size_t i = 0; i < items.size(); ++i) {
    if (!items[i]) continue;
    Vec3 p = items[i]->localPosition();
    items[i]->SetLocalPosition({p.x, p.y, -kStackStep * static_cast<float>(i)});
  }
  const float z = -kStackStep * static_cast<float>(items.size() + 1);
  Vec3 p = t.localPosition();
  t.SetLocalPosition({p.x, p.y, z});
  return z;
}

void ItemStep::OnAnimationComplete(TrackEntry&) {
  if (anim) anim->state().SetAnimation(0, nameAnim, true);
}

}  // namespace oj
