// Marks the kettle's water in the scene; it does nothing itself.
#include "engine/core/behaviour.h"

namespace oj {

class Level11_FillWater : public Behaviour {
 public:
  DESCRIBE(Level11_FillWater, Behaviour)
};

// Sound events of the level; the sound manager's by-name entry plays nothing for them.
struct Level11_SoundNameDefine {
  static constexpr const char* LV11_BOILING_WATER = "event:/gameplay/lv_11/lv11_Boiling Water";
  static constexpr const char* LV11_TEAR_PAPER_PACK = "event:/gameplay/lv_11/lv11_Tear Paper Pack";
};

}  // namespace oj
