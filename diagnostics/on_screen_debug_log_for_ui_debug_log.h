#pragma once
// The on-screen window over the publisher layer's shared log list (UIDebugLog::GetLogs, oldest
// first). Placed in a scene, or made on demand by the kernel (Kernel::AddOnScreenDebugLog2).
//
//   OnScreenDebugLogForUIDebugLog: {ShowButton: true}
#include <string>

#include "diagnostics/console_base.h"

namespace oj {

class OnScreenDebugLogForUIDebugLog : public ConsoleBase {
 public:
  DESCRIBE(OnScreenDebugLogForUIDebugLog, ConsoleBase, Optional(IsShow, ShowButton, autoHideOnDevice), Calls(Show))

  static inline Ref<OnScreenDebugLogForUIDebugLog> Instance;
  static bool Exists() { return static_cast<bool>(Instance); }

  // Empties the publisher log list when a window exists; otherwise does nothing.
  static void Clear(const std::string& message = {});
  void Show();

  bool IsShow = false;
  bool ShowButton = true;
  bool autoHideOnDevice = false;

 protected:
  void Awake() override;
  void OnGUI() override;
  const char* WindowName() const override { return "OnScreenDebugLogForUIDebugLog"; }
  bool ShowButtonAtRight() const override { return true; }
};

}  // namespace oj
