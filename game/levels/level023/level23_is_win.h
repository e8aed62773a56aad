#pragma once
// The cat level's one counted item: once every cat has its fish, they all celebrate and, after
// a pause on the real clock, the item reports itself done.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/kit/item/item_game.h"
#include "game/levels/level023/level23_cat.h"

namespace oj {

class Level23_IsWin : public ItemGame {
 public:
  DESCRIBE(Level23_IsWin, ItemGame, Required(cats), Optional(clipWin), Calls(OnWin))

  static constexpr float kDoneDelay = 2.75f;  // real seconds from the last fed cat to the report

  // Called by each fed cat; acts once all of them are fed.
  void OnWin();

  std::vector<Ref<Level23_Cat>> cats;
  std::shared_ptr<AudioClip> clipWin;
};

}  // namespace oj
