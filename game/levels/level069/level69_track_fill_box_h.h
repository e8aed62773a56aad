#pragma once
// The gift box of level 69: it counts the things still to pack and, once the last is in,
// brings the lid in beside the box, tilts it and leaves it waiting there. It is not itself a
// counted item.
#include <vector>

#include "engine/core/behaviour.h"
#include "game/kit/item/item_game.h"
#include "game/levels/level069/level69_lid_h.h"

namespace oj {

class Level69_TrackFillBox_H : public Behaviour {
 public:
  DESCRIBE(Level69_TrackFillBox_H, Behaviour, Required(lidBox), Optional(itemGames))

  static constexpr Vec3 kLidArrival{2.7f, 1.77f, 0};  // local, beside the box
  static constexpr float kLidArrivalSeconds = 1;
  static constexpr float kLidTilt = 40;  // degrees

  // A packed item reports here; the last one brings the lid in.
  void TrackFill(ItemGame* item);

  std::vector<Ref<ItemGame>> itemGames;  // still to pack
  Ref<Level69_Lid_H> lidBox;

 protected:
  void Start() override;
};

}  // namespace oj
