#pragma once
// Watches the calculator's loose buttons; when the last one is in, the outro (a finger that
// tries the mended calculator) is shown a second later.
#include <vector>

#include "engine/core/behaviour.h"
#include "game/kit/item/item_game.h"

namespace oj {

class Level44_IntroOutro_H : public Behaviour {
 public:
  DESCRIBE(Level44_IntroOutro_H, Behaviour, Required(itemGames, _outroAnim), Calls(PlayAnim))

  static constexpr float kOutroDelay = 1.0f;  // game seconds from the last button to the outro

  // A button is in its slot.
  void TrackDoneLevel(ItemGame* item);
  // Shows the outro.
  void PlayAnim();

  std::vector<Ref<ItemGame>> itemGames;  // the buttons still to place
  Ref<Transform> _outroAnim;             // the outro object, hidden at start

 protected:
  void Start() override;
};

}  // namespace oj
