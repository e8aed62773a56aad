/*
 * Ties the kernel's disconnect signal and the app's focus and pause events to one popup, whose
 * visibility is the only record that the panel is waiting. Showing it raises NeedPauseGame with
 * true; OnContinueClick, run by the button or on return, hides it and raises false.
 */
#include "kernel/no_internet_panel.h"

#include "engine/core/app_events.h"
#include "kernel/kernel.h"

namespace oj {

void NoInternetPanel::Start() {
  popup->SetActive(false);
  continueButton->onClick.AddListener(this, [this] { OnContinueClick(); });
  // Subscriptions end with the panel, so a panel that has gone is never called.
  Kernel::OnInternetDisconnected.Connect(this, [this] { OnNoInternet(); });
  AppEvents::focus.Connect(this, [this](bool focused) {
    if (focused) OnBackInForeground();
  });
  AppEvents::pause.Connect(this, [this](bool paused) {
    if (!paused) OnBackInForeground();
  });
}

void NoInternetPanel::OnNoInternet() {
  popup->SetActive(true);
  if (Kernel::NeedPauseGame.HasSubscribers()) Kernel::NeedPauseGame.Raise(true);
}

void NoInternetPanel::OnContinueClick() {
  popup->SetActive(false);
  if (Kernel::kernel) Kernel::kernel->WaitCheckInternet();
  if (Kernel::NeedPauseGame.HasSubscribers()) Kernel::NeedPauseGame.Raise(false);
}

void NoInternetPanel::OnBackInForeground() {
  // Focus and pause can both report one return. The first hides the popup, so the second stops
  // here.
  if (popup && popup->activeSelf() && Kernel::IsInternetConnection()) OnContinueClick();
}

}  // namespace oj
