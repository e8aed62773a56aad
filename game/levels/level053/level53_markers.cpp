// Marks on the clock's parts that carry no behaviour: the dust, the sticky smears and the
// duster's feathers. A scene may name them; nothing calls them.
#include "engine/core/behaviour.h"

namespace oj {

class Level53_Dust : public Component {
  DESCRIBE(Level53_Dust, Component)
};

class Level53_Slime : public Component {
  DESCRIBE(Level53_Slime, Component)
};

class Level53_Wiper : public Component {
  DESCRIBE(Level53_Wiper, Component)
};

}  // namespace oj
