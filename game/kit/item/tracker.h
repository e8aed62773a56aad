#pragma once
// A counted item that waits for a list of others: each reports to it when it is finished
// (RemoveItem), and when the list has emptied the tracker reports itself done, at once or, with
// `ending` EffectThenDoneLevel, after showing `effect` and a call of DoneLevel one second of game
// time later. A report that empties the list, or one that finds it empty already, ends it; the
// tracker ends once.
#include <vector>

#include "game/kit/item/item_game.h"

namespace oj {

OJ_ENUM(TrackerEnding, AtOnce, EffectThenDoneLevel)

class Tracker : public ItemGame {
 public:
  DESCRIBE(Tracker, ItemGame, Optional(itemGames, ending, effect), Calls(DoneLevel))

  static constexpr float kDoneDelay = 1.0f;  // game seconds from the effect to the report

  // An item of the list is finished.
  void RemoveItem(ItemGame* item);
  // The report; a member adds its own pay-off after it (and so does a call by name).
  virtual void DoneLevel() { Done(); }
  bool ended() const { return ended_; }

  std::vector<Ref<ItemGame>> itemGames;  // the items still to report
  TrackerEnding ending = TrackerEnding::AtOnce;
  Ref<Transform> effect;  // shown when the list empties (EffectThenDoneLevel)

 protected:
  // The level's own pay-off when the list empties (a face to swap), before the report.
  virtual void OnEmptied() {}

 private:
  bool ended_ = false;
};

}  // namespace oj
