#pragma once
// Base of every popup. A popup is opened and closed through the DialogManager, which runs its one
// open callback and its one close callback:
//
//   open   OnlyOneEventOpen(action), then Open(): the object is shown, then the action runs
//   close  OnlyOneEventClose(action) by a button, OnHide() starts the hide clip when the popup is
//          in its "idle" clip, the clip's last event calls OnBackPressed(), which closes the
//          popup through the manager: the action runs, then the object is hidden
//
// So a button's action always runs after its popup has closed. Every popup template uses the
// prefab "ui/popup", whose animator plays the opening clip, "idle" and the hide clip (trigger
// "OnHide") and calls OnBackPressed at the end of the hide clip.
#include <functional>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"

namespace oj {

class Dialog : public Behaviour {
  DESCRIBE(Dialog, Behaviour, Optional(onKill, anim), Calls(OnHide, OnBackPressed))

  using Action = std::function<void()>;

  // Shows the popup object, then runs the open callback when it is enabled and set.
  void Open();
  // Runs the close callback when it is enabled and set, then hides the popup object.
  void Close();
  // Makes `action` the only open (close) callback, none when empty, and enables it.
  void OnlyOneEventOpen(Action action);
  void OnlyOneEventClose(Action action);

  bool IsOnOpenComplele() const { return isOnOpenComplele_; }
  void SetIsOnOpenComplele(bool on) { isOnOpenComplele_ = on; }
  bool IsOnCloseComplele() const { return isOnCloseComplele_; }
  void SetIsOnCloseComplele(bool on) { isOnCloseComplele_ = on; }
  const Action& OnOpenComplete() const { return onOpenComplete_; }
  const Action& OnCloseComplete() const { return onCloseComplete_; }

  // The leaving step: each popup does its own part, then starts the hide clip when idle.
  virtual void OnHide() { HideWhenIdle(); }
  // The end of the hide clip: each popup closes itself through the manager.
  virtual void OnBackPressed() {}

  bool onKill = false;    // destroy the popup object when it closes instead of keeping it
  Ref<Animator> anim;     // opening, "idle" and hide clips; none: taken from the object
  std::string TimeSpent;  // UTC time of the last opening, as the game's date text

 protected:
  void Awake() override;
  void OnDestroy() override;
  // Sets the trigger "OnHide" when the animator plays its "idle" clip; true when it did.
  bool HideWhenIdle();
  // The current UTC time as text, kept in TimeSpent; and the whole seconds since then.
  void StampOpenTime();
  int SecondsOpen() const;

 private:
  Action onOpenComplete_;
  Action onCloseComplete_;
  bool isOnOpenComplele_ = false;
  bool isOnCloseComplele_ = false;
  // The close callback has run since it was last set: destruction does not run it again.
  bool closeRan_ = false;
};

}  // namespace oj
