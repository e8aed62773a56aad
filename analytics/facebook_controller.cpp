/*
 * Brings the social SDK up and reports login state through callbacks that may be left unset.
 * Register either starts the SDK and finishes in InitCallback, or activates the app at once when
 * the SDK is already running. Login and logout both answer later: login through the SDK's
 * callback, logout by polling until the SDK no longer reports a login.
 */
#include "analytics/facebook_controller.h"

#include "analytics/ads_leave_grace.h"
#include "engine/core/log.h"
#include "kernel/ui_debug_log.h"
#include "platform/services/sdks.h"

namespace oj {

void FacebookController::Register() {
  BaseService::Register();
  auto& sdk = platform::Sdks::SocialLogin();
  // The SDK may answer after this object has gone, so each callback holds the life token and
  // checks its target before touching a member.
  auto life = this->life();
  if (!sdk.IsInitialized()) {
    sdk.Init(
        [this, life] {
          if (life->target) InitCallback();
        },
        [this, life](bool shown) {
          if (life->target) OnHideGame(shown);
        });
    return;
  }
  sdk.ActivateApp();
  SetInitialized(true);
  if (login) CheckPlayFab();
}

void FacebookController::InitCallback() {
  auto& sdk = platform::Sdks::SocialLogin();
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
    SetInitialized(true);
    CheckPlayFab();
  } else {
    if (loggedReadyCallback) loggedReadyCallback("");
    Log("Failed to Initialize the Facebook SDK");
  }
}

void FacebookController::OnHideGame(bool gameShown) { engine().SetTimeScale(gameShown ? 1.0f : 0.0f); }

void FacebookController::CheckPlayFab() {
  auto& sdk = platform::Sdks::SocialLogin();
  // An empty token stands for no login.
  if (loggedReadyCallback) loggedReadyCallback(sdk.IsLoggedIn() ? sdk.AccessToken() : "");
}

void FacebookController::LoginWithFacebook() {
  Log("LoginWithFacebook");
  AdsLeaveGrace::Set(10);
  auto life = this->life();
  platform::Sdks::SocialLogin().LogInWithReadPermissions({"public_profile"}, [this, life] {
    if (life->target) AuthCallback();
  });
}

void FacebookController::AuthCallback() {
  auto& sdk = platform::Sdks::SocialLogin();
  if (!sdk.IsLoggedIn()) {
    UIDebugLog::Log("User cancelled login", false, LogType::Service);
    return;
  }
  if (loggedEvent) loggedEvent(true);
  hasResult = true;
  if (onLoggingCallback) onLoggingCallback(sdk.AccessToken());
}

void FacebookController::LogOut() {
  Log("LogOut");
  auto& sdk = platform::Sdks::SocialLogin();
  if (!sdk.IsLoggedIn()) return;
  sdk.LogOut();
  // Ends an earlier wait, so a second logout during that wait does not report twice.
  if (logoutRoutine_) StopRoutine(logoutRoutine_);
  CheckForSuccussfulLogoutByName();
}

Routine FacebookController::CheckForSuccussfulLogout() {
  while (platform::Sdks::SocialLogin().IsLoggedIn()) co_await Seconds(0.1f);
  if (loggedEvent) loggedEvent(false);
  if (loggedOutCallback) loggedOutCallback();
}

}  // namespace oj
