#pragma once
// The no-internet panel: shows its popup when the kernel's connectivity poll finds no
// connection, asks the game to pause, and restarts polling when the player continues or the app
// comes back to the foreground while online.
#include "engine/core/behaviour.h"
#include "engine/ui/button.h"

namespace oj {

class NoInternetPanel : public Behaviour {
 public:
  DESCRIBE(NoInternetPanel, Behaviour, Required(continueButton, popup), Calls(OnContinueClick))

  virtual void OnNoInternet();
  // The continue button's click. Does not test the connection itself.
  virtual void OnContinueClick();

  Ref<Button> continueButton;
  Ref<GameObject> popup;  // the popup's object

 protected:
  void Start() override;

 private:
  void OnBackInForeground();
};

}  // namespace oj
