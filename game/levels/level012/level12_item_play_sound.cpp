// A handler of the animals' level that reacts to nothing beyond what every handler does.
#include "game/kit/phase/level_item_handler.h"

namespace oj {

class Level12_ItemPlaySound : public Level_ItemHandler {
 public:
  DESCRIBE(Level12_ItemPlaySound, Level_ItemHandler)
};

}  // namespace oj
