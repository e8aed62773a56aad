#pragma once
// A tool of the manicure: held, it follows the finger; released, it springs back to its place,
// and only when it is its turn does the release do its work. Out of turn a release is a wrong
// move. Each tool knows its own step and what a press, a release in turn and its finish do.
#include "engine/core/event.h"
#include "game/kit/touch/touch_tool.h"

namespace oj {

class Level30_Tool : public TouchTool {
 public:
  DESCRIBE(Level30_Tool, TouchTool, Optional(ClickEvent))

  Level30_Tool() {
    wrongMove = WrongMoveReaction::ReduceLive;
    praise = false;
  }

  // The step at which this tool works.
  virtual int Step() const = 0;
  bool MyTurn() const;

  Event<> ClickEvent;

 protected:
  bool GateMet() const override { return MyTurn(); }
  void OnPressed() override { OnDown(); }
  void OnReleased() override { OnUpAlways(); }
  // A release in turn does the tool's work; each tool ends itself when its work is all done.
  bool FinishTest() override {
    OnUpInTurn();
    return false;
  }

  virtual void OnDown() {}
  // A release in turn, after the spring back has begun.
  virtual void OnUpInTurn() {}
  // Every release.
  virtual void OnUpAlways() {}
};

}  // namespace oj
