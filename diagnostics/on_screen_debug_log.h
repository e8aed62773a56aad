#pragma once
// The on-screen SDK log: a developer window over the game listing the analytics events posted
// or queued (newest first, at most 31), with a check of the remote-configuration ready flag
// and a test event. Placed in a scene, or made on demand by the kernel (Kernel::AddOnScreenDebugLog).
//
//   OnScreenDebugLog: {autoHideOnDevice: false}
#include <deque>
#include <string>

#include "diagnostics/console_base.h"

namespace oj {

class OnScreenDebugLog : public ConsoleBase {
 public:
  DESCRIBE(OnScreenDebugLog, ConsoleBase, Optional(IsShow, ShowButton, autoHideOnDevice), Calls(Show))

  static constexpr int kMaxEvents = 31;

  // The window that woke last; a destroyed one reads as empty.
  static inline Ref<OnScreenDebugLog> Instance;
  static bool Exists() { return static_cast<bool>(Instance); }
  // The kept lines, newest first, each ending in a line break; shared by every window.
  static std::deque<std::string>& events();

  // The line also goes to the publisher log; it is kept only while a window exists.
  static void Log(const std::string& message);
  static void Clear(const std::string& message = {});
  // Flips the live window's IsShow.
  void Show();

  bool IsShow = false;
  bool ShowButton = true;         // while hidden, a "Show" button is drawn
  bool autoHideOnDevice = false;  // the window starts deactivated

 protected:
  void Awake() override;
  void OnGUI() override;
  const char* WindowName() const override { return "OnScreenDebugLog"; }
};

}  // namespace oj
