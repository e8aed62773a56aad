/*
 * Runs every popup through one list, dialogOnActive, which holds shown and hidden instances alike.
 * The typed templates in the header pass a dynamic_cast test as Match, and Find returns the first
 * living entry that passes. Opening moves an entry to the front and closing moves it to the back,
 * and IsOpenDialog relies on that order.
 */
#include "game/shell/ui/dialog_manager.h"

#include <algorithm>

#include "engine/core/log.h"

namespace oj {

void DialogManager::Awake() {
  Instance = this;
  engine().DontDestroyOnLoad(&gameObject());
}

void DialogManager::Prune() {
  std::erase_if(dialogOnActive, [](const Ref<Dialog>& d) { return !d; });
}

Dialog* DialogManager::Find(Match match) const {
  for (const auto& d : dialogOnActive)
    if (d && match(d.get())) return d.get();
  return nullptr;
}

Dialog* DialogManager::Open(Match match, Dialog::Action eventOpen, Dialog::Action eventClose) {
  Prune();
  Dialog* dialog = Find(match);
  if (!dialog) {
    Dialog* original = nullptr;
    for (const auto& t : dialogs)
      if (t && match(t.get())) {
        original = t.get();
        break;
      }
    if (!original) {
      Log("Does not Exist Dialog Open");
      return nullptr;
    }
    GameObject* made = engine().Instantiate(original->gameObject(), dialogParent.get());
    for (Dialog* d : made->GetComponents<Dialog>())
      if (match(d)) dialog = d;
    if (!dialog) return nullptr;
    dialogOnActive.push_back(dialog);
  }
  dialog->OnlyOneEventOpen(std::move(eventOpen));
  // A reused instance loses the callbacks of its last opening here, even when the new ones are
  // empty.
  dialog->OnlyOneEventClose(std::move(eventClose));
  // The open callback runs inside this call, before the list is reordered, so IsOpenDialog still
  // judges the previous front entry there.
  dialog->Open();
  dialog->transform().SetAsLastSibling();
  // Erase and insert keep one entry per instance: opening B in [A, B] gives [B, A].
  std::erase_if(dialogOnActive, [dialog](const Ref<Dialog>& d) { return d.get() == dialog; });
  dialogOnActive.insert(dialogOnActive.begin(), dialog);
  return dialog;
}

void DialogManager::Close(Match match) {
  Prune();
  Dialog* dialog = Find(match);
  if (!dialog) {
    Log("Does not Exist Dialog Close");
    return;
  }
  bool kill = dialog->onKill;
  dialog->Close();
  std::erase_if(dialogOnActive, [dialog](const Ref<Dialog>& d) { return d.get() == dialog; });
  if (kill)
    engine().Destroy(&dialog->gameObject());
  else
    dialogOnActive.push_back(dialog);
}

bool DialogManager::IsOpenDialog() const {
  for (const auto& d : dialogOnActive)
    if (d) return d->gameObject().activeInHierarchy();
  return false;
}

void DialogManager::CloseAllDialog() {
  // A copy, because close callbacks may open or close popups and so change the list during the
  // loop.
  auto list = dialogOnActive;
  for (const auto& d : list)
    if (d && d->gameObject().activeInHierarchy()) d->Close();
}

void DialogManager::CloseDialog(Dialog* dialog) {
  auto it = std::find_if(dialogOnActive.begin(), dialogOnActive.end(),
                         [dialog](const Ref<Dialog>& d) { return d.get() == dialog; });
  if (!dialog || it == dialogOnActive.end()) {
    Log("Does not Exist Dialog Close");
    return;
  }
  dialogOnActive.erase(it);
  if (dialog->onKill)
    engine().Destroy(dialog);
  else
    dialogOnActive.push_back(dialog);
}

}  // namespace oj
