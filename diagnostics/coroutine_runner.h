#pragma once
// The one behaviour on which the developer tools' plain objects run their frame routines. Made
// on first use on its own object, which survives scene loads.
#include "engine/core/behaviour.h"

namespace oj::VessaSdk {

class CoroutineRunner : public Behaviour {
 public:
  DESCRIBE(CoroutineRunner, Behaviour)

  static CoroutineRunner& Instance();

 protected:
  void Awake() override;

 private:
  static inline Ref<CoroutineRunner> _instance;
};

}  // namespace oj::VessaSdk
