#pragma once
// A tool of the manicure: held, it follows the finger; released, it springs back to its place,
// and only when it is its turn does the release do its work. Out of turn a release is a wrong
// move. Each tool knows its own step and what a press, a release in turn and its finish do.
#include "engine/core/event.h"
#include "game/kit/item/item_game.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Level30_Tool : public ItemGame {
 public:
  DESCRIBE(Level30_Tool, ItemGame, Required(touch), Optional(ClickEvent))

  static constexpr float kHomeSeconds = 0.2f;

  // The step at which this tool works.
  virtual int Step() const = 0;
  bool MyTurn() const;

  Ref<TouchSpriteRenderer> touch;
  Vec2 posBegin{0, 0};  // the tool's local x and y at start
  Event<> ClickEvent;

 protected:
  void Start() override;
  virtual void OnDown() {}
  // A release in turn, after the spring back has begun.
  virtual void OnUpInTurn() {}
  // Every release, before the spring back.
  virtual void OnUpAlways() {}

 private:
  void OnDrag();
  void OnUp();
};

}  // namespace oj
