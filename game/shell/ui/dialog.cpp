#include "game/shell/ui/dialog.h"

#include "game/shell/module.h"

namespace oj {

void Dialog::Awake() {
  if (!anim) anim = gameObject().GetComponent<Animator>();
}

void Dialog::Open() {
  gameObject().SetActive(true);
  if (isOnOpenComplele_ && onOpenComplete_) onOpenComplete_();
}

void Dialog::Close() {
  if (isOnCloseComplele_ && onCloseComplete_) {
    closeRan_ = true;
    // A copy: the action may open this popup again and replace its own callback.
    Action action = onCloseComplete_;
    action();
  }
  gameObject().SetActive(false);
}

void Dialog::OnlyOneEventOpen(Action action) {
  onOpenComplete_ = std::move(action);
  isOnOpenComplele_ = true;
}

void Dialog::OnlyOneEventClose(Action action) {
  onCloseComplete_ = std::move(action);
  isOnCloseComplele_ = true;
  closeRan_ = false;
}

void Dialog::OnDestroy() {
  // A popup destroyed before it closed still hands over its action; one that closed (an onKill
  // popup closed through the manager) has run it already and must not load or revive twice.
  if (isOnCloseComplele_ && onCloseComplete_ && !closeRan_) {
    closeRan_ = true;
    Action action = onCloseComplete_;
    action();
  }
}

bool Dialog::HideWhenIdle() {
  if (!anim || anim->GetCurrentClipName() != "idle") return false;
  anim->SetTrigger("OnHide");
  return true;
}

void Dialog::StampOpenTime() { TimeSpent = Module::NowText(); }

int Dialog::SecondsOpen() const { return Module::GetTimeTotalSecond(TimeSpent, Module::NowText()); }

}  // namespace oj
