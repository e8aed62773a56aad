#pragma once
// Base of level scripts that react to every touch of the scene being consumed, without being a
// phase: they override OnCheckTouchDisable and compare the touch with their own.
#include "engine/core/behaviour.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Level_ItemHandler : public Behaviour {
 public:
  DESCRIBE(Level_ItemHandler, Behaviour, Optional(touch))

  // Called for every touch of the scene that is disabled while this handler lives.
  virtual void OnCheckTouchDisable(TouchSpriteRenderer* touch);

  Ref<TouchSpriteRenderer> touch;  // the handler's own touch, for subclasses

 protected:
  void Start() override;
  void OnDisable() override {}
  void OnDestroy() override;

 private:
  ConnectionId connection_ = 0;
};

}  // namespace oj
