#pragma once
// The social platform's kernel service: starts its SDK and activates the app, pauses game time
// while the SDK's own screens cover the game, and offers an optional login and logout.
#include <functional>
#include <string>

#include "kernel/base_service.h"

namespace oj {

class FacebookController : public BaseService {
 public:
  DESCRIBE(FacebookController, BaseService, Optional(login), Calls(CheckForSuccussfulLogoutByName))

  void Register() override;
  void InitCallback();
  void OnHideGame(bool gameShown);
  void CheckPlayFab();
  void LoginWithFacebook();
  void AuthCallback();
  void LogOut();
  void CheckForSuccussfulLogoutByName() { logoutRoutine_ = Run(CheckForSuccussfulLogout()); }

  bool login = false;  // report the login state as soon as the SDK is ready
  std::function<void(const std::string&)> loggedReadyCallback;
  std::function<void(const std::string&)> onLoggingCallback;
  std::function<void()> loggedOutCallback;
  std::function<void(bool)> loggedEvent;
  bool hasResult = false;  // a login has succeeded in this run

 private:
  Routine CheckForSuccussfulLogout();
  RoutineId logoutRoutine_ = 0;
};

}  // namespace oj
