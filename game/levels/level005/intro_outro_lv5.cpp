// The sorting level's intro and outro item: a level item with no behaviour of its own. It never
// reports itself done, so the level must not count it.
#include "game/levels/common/intro_outro.h"

namespace oj {

class IntroOutro_Lv5 : public IntroOutro {
 public:
  DESCRIBE(IntroOutro_Lv5, IntroOutro)
};

}  // namespace oj
