#pragma once
// The teddy that waits to be mended: every part sewn back on is struck off its list, and with the
// last one its sad mouth gives way to a smile, the reaction face shows love and it counts.
#include "engine/core/handle.h"
#include "game/kit/effects/emoji_control.h"
#include "game/kit/item/tracker.h"

namespace oj {

class Level62_TrackDoneItem_H : public Tracker {
 public:
  DESCRIBE(Level62_TrackDoneItem_H, Tracker, Required(sadMouth, happyMouth), Optional(emoji))

  // The scene's tracker, which its parts report to. The handle is weak: it reads empty once the
  // tracker's scene has gone, so a part of a later scene never reaches a tracker of an old one.
  static inline Ref<Level62_TrackDoneItem_H> Intance;

  // Counts, then cheers up.
  void DoneLevel() override;

  Ref<Transform> sadMouth;    // the frown (and its tear), shown until the last part is on
  Ref<Transform> happyMouth;  // the smile, shown once it is mended
  Ref<EmojiControl> emoji;    // the reaction face; unset: the scene's own

 protected:
  void Start() override { Intance = this; }
};

}  // namespace oj
