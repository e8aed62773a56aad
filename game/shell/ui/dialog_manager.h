#pragma once
// Makes each popup type from its template on first use, keeps one instance per type for reuse
// (most recently opened first, closed ones at the end), closes popups by type and answers the
// question every touch handler asks first: is a popup open?
//
//   Popup_Pause* pause = DialogManager::Instance->OpenDialog<Popup_Pause>();
//   pause->CallStart();
//   DialogManager::Instance->CloseDialog<Popup_Pause>();
//
// The templates are inactive objects of the persistent UI; instances are made under
// `dialogParent` and live as long as it does.
#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/canvas.h"
#include "game/shell/ui/dialog.h"

namespace oj {

class DialogManager : public Behaviour {
  DESCRIBE(DialogManager, Behaviour, Required(dialogParent), Optional(parent, uiParent, canvas, dialogs))

  static inline Ref<DialogManager> Instance;

  // The instance of popup type T, made from its template when there is none yet: its open and
  // close callbacks are replaced by these (none clears them), it is shown, drawn over its
  // siblings and moved to the head of the list. None, with "Does not Exist Dialog Open" logged,
  // when no template is a T.
  template <class T>
  T* OpenDialog(Dialog::Action eventOpen = {}, Dialog::Action eventClose = {}) {
    return static_cast<T*>(Open(&IsA<T>, std::move(eventOpen), std::move(eventClose)));
  }
  // Closes the instance of type T: its close callback runs, it is hidden and moved to the end of
  // the list, or destroyed when marked onKill.
  template <class T>
  void CloseDialog() {
    Close(&IsA<T>);
  }
  // The instance of type T made so far, shown or hidden, or none.
  template <class T>
  T* GetDialog() const {
    return static_cast<T*>(Find(&IsA<T>));
  }

  // True when the most recently opened popup is shown.
  bool IsOpenDialog() const;
  // Close() on every shown instance, in list order.
  void CloseAllDialog();
  // Takes the instance off the list without closing it: an onKill popup loses its Dialog
  // component, others go to the end of the list.
  void CloseDialog(Dialog* dialog);

  Transform* GetParent() const { return parent.get(); }
  Transform* GetUIParent() const { return uiParent.get(); }
  Canvas* GetCanvas() const { return canvas.get(); }
  const std::vector<Ref<Dialog>>& DialogOnActive() const { return dialogOnActive; }

  Ref<Transform> dialogParent;  // where instances are made
  Ref<Transform> parent;
  Ref<Transform> uiParent;
  Ref<Canvas> canvas;
  std::vector<Ref<Dialog>> dialogs;  // the templates, at most one per popup type

 protected:
  void Awake() override;

 private:
  using Match = bool (*)(const Dialog*);
  template <class T>
  static bool IsA(const Dialog* d) {
    return dynamic_cast<const T*>(d) != nullptr;
  }
  Dialog* Open(Match match, Dialog::Action eventOpen, Dialog::Action eventClose);
  void Close(Match match);
  Dialog* Find(Match match) const;
  void Prune();

  std::vector<Ref<Dialog>> dialogOnActive;  // every instance, most recently opened first
};

}  // namespace oj
