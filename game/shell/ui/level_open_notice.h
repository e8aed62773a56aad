#pragma once
// Tells the player, in a line over every screen, that the level they asked for could not be
// opened (its content is damaged or missing); the game has gone home and plays on.
#include "engine/core/behaviour.h"
#include "engine/ui/canvas_group.h"

namespace oj {

class LevelOpenNotice : public Behaviour {
 public:
  DESCRIBE(LevelOpenNotice, Behaviour, Required(line), Optional(secondsShown))

  static inline Ref<LevelOpenNotice> Instance;

  Ref<CanvasGroup> line;      // the pill with the text, hidden until it is needed
  float secondsShown = 3.0f;  // seconds of real time the line stays at full strength

  // Shows the line (again from the start when it is already showing).
  void Tell();

 protected:
  void Awake() override;

 private:
  Routine Show();
};

}  // namespace oj
