#pragma once
// A manicure tool that works a scratch surface on the hand: the wipe takes the dirt off (its
// surface erases), the buffer, hardener, polish and top coat lay their coat on (their surfaces
// are filled a moment after the start and restore). Held in turn it opens its surface and plays
// its loop; a release in turn that finds its stroke finished runs the tool's own finish. Out of
// turn a release is a wrong move.
#include "engine/core/event.h"
#include "game/kit/scratch/scratch_tool.h"

namespace oj {

class Level30_ScratchTool : public ScratchTool {
 public:
  DESCRIBE(Level30_ScratchTool, ScratchTool, Optional(ClickEvent))

  static constexpr float kFillDelay = 1.0f;  // real seconds before a coat's surface is filled
  static constexpr float kTiltSeconds = 0.2f;

  Level30_ScratchTool() {
    progressClean = 0.5f;
    wrongMove = WrongMoveReaction::ReduceLive;
    praise = false;
  }

  // The step at which this tool works.
  virtual int Step() const = 0;
  bool MyTurn() const;

  Event<> ClickEvent;

 protected:
  void Start() override;
  bool GateMet() const override { return MyTurn(); }
  void OnPressed() override;
  void OnReleased() override;
  // Coats restore; the wipe erases.
  virtual bool Paints() const { return true; }
  // The hardener, polish and top coat stand upright while held.
  virtual bool Tilts() const { return false; }

  float rotateBegin = 0;  // degrees, the touch's z angle at start
};

}  // namespace oj
