#pragma once
// The base types through which components take part in the kernel's start-up: publisher
// services, views that wait for the kernel, and hooks on the kernel's own object.
#include "engine/core/behaviour.h"

namespace oj {

// A publisher service. The kernel files it under GetThisType(), calls ForceInit() when it wakes
// and Register() once, 1 s after its start; it waits until every service is Initialized().
class BaseService : public Behaviour {
 public:
  DESCRIBE(BaseService, Behaviour, Optional(forceInitialized))

  // The type under which the kernel files the service: by default its own.
  virtual const TypeInfo& GetThisType() const { return Meta(); }
  virtual bool Initialized() const { return initialized_; }
  virtual void SetInitialized(bool on) { initialized_ = on; }
  // Marks the service initialised unless the scene cleared forceInitialized.
  virtual void ForceInit() {
    if (forceInitialized) SetInitialized(true);
  }
  // Where a service starts its outside SDK.
  virtual void Register() {}
  // Not called by the kernel; services may use it for their own hand-over.
  virtual void OnKernelLoaded() {}

  // Calls Register() the first time only.
  void CheckRegister() {
    if (registered_) return;
    Register();
    registered_ = true;
  }
  bool registered() const { return registered_; }

  bool forceInitialized = true;

 private:
  bool initialized_ = false;
  bool registered_ = false;
};

// A component that must not start its work before the kernel is ready. Derived classes that
// override Start() call KernelLoadedView::Start().
class KernelLoadedView : public Behaviour {
 public:
  DESCRIBE(KernelLoadedView, Behaviour)

  // Called once, when the kernel is ready (at once when it already is).
  virtual void OnKernelLoaded() {}

 protected:
  void Start() override;

 private:
  Routine WaitForKernel();
};

// Components on the kernel's own object, called when the kernel wakes and when it is loaded.
class OnServiceLoadingScript : public Behaviour {
 public:
  DESCRIBE(OnServiceLoadingScript, Behaviour)
  virtual void Register() = 0;
};

class OnServiceLoadedScript : public Behaviour {
 public:
  DESCRIBE(OnServiceLoadedScript, Behaviour)
  virtual void Register() = 0;
};

}  // namespace oj
