// Keeps a container of objects alive across scene loads; an empty container is removed at once.
#include "engine/core/behaviour.h"

namespace oj {

class DontDestroyObject : public Behaviour {
 public:
  DESCRIBE(DontDestroyObject, Behaviour)

 protected:
  void Awake() override {
    if (transform().childCount() > 0)
      engine().DontDestroyOnLoad(&gameObject());
    else
      Destroy(&gameObject());
  }
};

}  // namespace oj
