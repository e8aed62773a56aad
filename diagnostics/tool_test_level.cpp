// Two test buttons' targets: the SDK inspector and the on-screen SDK log.
#include "kernel/kernel.h"

namespace oj {

class ToolTestLevel : public Behaviour {
 public:
  DESCRIBE(ToolTestLevel, Behaviour, Calls(DB, TK))

  void DB() { Kernel::ShowSdkInfo(); }
  void TK() { Kernel::AddOnScreenDebugLog(); }
};

// Marks the home screen's top bar in test scenes; no behaviour.
class UITopHome : public Behaviour {
 public:
  DESCRIBE(UITopHome, Behaviour)
};

}  // namespace oj
