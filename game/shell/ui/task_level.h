#pragma once
// The two kinds of card of the home list. A normal card shows its level locked, open or
// completed with its stars; clicking it loads the level, or offers to unlock it. A special card
// opens when the star total reaches its threshold.
#include "game/shell/ui/level_card.h"

namespace oj {

class TaskLevel : public LevelCard {
  DESCRIBE(TaskLevel, LevelCard)

  // Fills the card with the 0-based level `IndexLevel`; a negative index hides it.
  void CallStart(int IndexLevel);
  void OnClick() override;

 private:
  std::shared_ptr<Sprite> thumbnail_;    // the level's whole picture; the card shows a cut of it
  int shownLevel_ = -1;                  // the level the card was last filled with
  std::shared_ptr<Sprite> placeholder_;  // the template's picture, shown until the level's is read
};

class TaskLevelSPC : public LevelCard {
  DESCRIBE(TaskLevelSPC, LevelCard, Required(txtStar))

  // Fills the card with the 0-based special level `IndexLevel`; a negative index hides it.
  void CallStart(int IndexLevel);
  void OnClick() override;

  Ref<Text> txtStar;  // stars needed to open it
};

}  // namespace oj
