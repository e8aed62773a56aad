#pragma once
// The blender's switch. It answers only once the orange is in, the lid closed and the plug in:
// the first press starts the blade, the second lets it run on for blendingDuration and then
// stops it, and the juice is ready.
#include <vector>

#include "engine/core/behaviour.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Level15_Blender;
class Level15_Lid;
class Level15_Plug;

class Level15_BlenderSwitch : public Behaviour {
 public:
  DESCRIBE(Level15_BlenderSwitch, Behaviour,
           Required(touch, touchOrange, trfSwtichOnOff, plug, blender, lid, blendingDuration),
           Calls(ResetSwitch, ActiveFalse))

  // Whether the switch is on.
  bool Get() const;
  // Pulling the plug: a running blender stops at once and the blend ends.
  void ResetSwitch();
  // The switch has done its work.
  void ActiveFalse() { touch->ActiveFalse(); }

  Ref<TouchSpriteRenderer> touch;
  Ref<TouchSpriteRenderer> touchOrange;        // consumed once the orange is in the jug
  std::vector<Ref<Transform>> trfSwtichOnOff;  // [0] shown while on, [1] while off
  Ref<Level15_Plug> plug;
  Ref<Level15_Blender> blender;
  Ref<Level15_Lid> lid;
  float blendingDuration = 0;  // game seconds from the second press to the end of the blend
  bool isBlendingFruit = false;

 protected:
  void Start() override { touch->eventOnMouseDown.Connect(this, &Level15_BlenderSwitch::OnPress); }

 private:
  void OnPress();
  void Show(bool on);
};

}  // namespace oj
