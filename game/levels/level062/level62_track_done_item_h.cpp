/*
 * Runs the base tracker's finish first, then swaps the mouths and lets one face cheer.
 */
#include "game/levels/level062/level62_track_done_item_h.h"

namespace oj {

void Level62_TrackDoneItem_H::DoneLevel() {
  Tracker::DoneLevel();
  sadMouth->gameObject().SetActive(false);
  happyMouth->gameObject().SetActive(true);
  if (emoji) {
    emoji->OnLove();
  } else {
    OnLove();
  }
}

}  // namespace oj
