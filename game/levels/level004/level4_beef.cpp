// The beef in the chopping level's pan: its animation sizzles as it tips in.
#include "engine/core/behaviour.h"
#include "game/kit/item/level_link.h"

namespace oj {

class Level4_Beef : public Behaviour {
 public:
  DESCRIBE(Level4_Beef, Behaviour, Calls(PlaySoundBeef))

  static constexpr int kSizzle = 3;  // the sound manager's meat-in-the-pan effect

  void PlaySoundBeef() { level_link::PlayFx(kSizzle); }
};

}  // namespace oj
