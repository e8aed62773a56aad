#pragma once
// Base of the game's persistent managers: the first instance becomes Instance and survives
// scene loads; a later copy (a scene that brings its own) destroys its whole object.
#include "engine/core/behaviour.h"

namespace oj {

template <class T>
class Singleton : public Behaviour {
 public:
  static inline Ref<T> Instance;

 protected:
  void Awake() override {
    if (!Instance) {
      Instance = static_cast<T*>(this);
      engine().DontDestroyOnLoad(&gameObject());
      InitAwake();
    } else if (Instance.get() != static_cast<T*>(this)) {
      Destroy(&gameObject());
    }
  }
  void OnDestroy() override {
    if (Instance.get() == static_cast<T*>(this)) Instance.reset();
  }
  virtual void InitAwake() {}
};

}  // namespace oj
