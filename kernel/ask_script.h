#pragma once
// The contract of a consent prompt, and the game's prompt, whose asking step is empty.
#include <functional>

#include "engine/core/behaviour.h"

namespace oj {

class AskScriptBase : public Behaviour {
 public:
  DESCRIBE(AskScriptBase, Behaviour)

  // Keeps the callbacks and starts the asking routine.
  void Ask(std::function<void()> onComplete, std::function<void(bool)> onUpdateStatus) {
    OnConsent = std::move(onComplete);
    OnUpdateStatus = std::move(onUpdateStatus);
    Run(IeAsk());
  }
  virtual Routine IeAsk() = 0;
  virtual bool Ready() const = 0;

  std::function<void()> OnConsent;
  std::function<void(bool)> OnUpdateStatus;
};

class AskGDPRScript : public AskScriptBase {
 public:
  DESCRIBE(AskGDPRScript, AskScriptBase, Optional(showAttAfter, canStartIfGDPRLoadFail))

  // Waits one frame and calls neither callback.
  Routine IeAsk() override { co_await NextFrame(); }
  bool Ready() const override { return true; }

  bool showAttAfter = false;            // nothing reads it
  bool canStartIfGDPRLoadFail = false;  // nothing reads it
};

}  // namespace oj
