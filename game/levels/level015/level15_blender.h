#pragma once
// The blender's jug. While the orange blends it stays on its base; once the juice is made, the
// lid is off and the plug out, it can be carried to the cup, where it tips, pours and comes back
// to stand on the base.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "game/kit/drag/idrag_drop_item.h"

namespace oj {

class Level15_BlenderSwitch;
class Level15_Lid;
class Level15_Plug;

class Level15_Blender : public IDragDropItem {
 public:
  DESCRIBE(Level15_Blender, IDragDropItem,
           Required(blenderSwitch, lid, plug, trfOrange, trfWaterOrangeAnim, trfWaterOrange, trfWaterOrangeAnim2,
                    trfWaterOrangeCup),
           Optional(clipWater), Calls(ActionOrange, OnActionOrange))

  static constexpr Vec3 kPourPosition{1.58f, 3.69f, 0};  // world, over the cup
  static constexpr float kPourTurn = 50.0f;              // degrees about z while pouring
  static constexpr Vec3 kRestPosition{1.16f, 1.84f, 0};  // world, back on the base
  static constexpr float kTipSeconds = 0.2f;
  static constexpr float kPourSeconds = 0.4f;  // real seconds the stream runs

  // With `on` the orange turns into the spinning blend; without, the blend settles into juice,
  // the jug can be lifted and the switch is done.
  void OnActionOrange(bool on);
  // The blend starts, when the switch is on.
  void ActionOrange();

  void OnDown() override;
  void OnDrag() override;
  void OnUpTrue() override;
  void OnUpFalse() override;

  std::shared_ptr<AudioClip> clipWater;  // the pour
  Ref<Level15_BlenderSwitch> blenderSwitch;
  Ref<Level15_Lid> lid;
  Ref<Level15_Plug> plug;
  Ref<Transform> trfOrange;            // the whole orange in the jug
  Ref<Transform> trfWaterOrangeAnim;   // the blend spinning
  Ref<Transform> trfWaterOrange;       // the juice in the jug
  Ref<Transform> trfWaterOrangeAnim2;  // the stream into the cup
  Ref<Transform> trfWaterOrangeCup;    // the juice in the cup

 protected:
  void Start() override { StartAndSubscribe(); }

 private:
  // The jug may be lifted only with the plug out and the lid off.
  bool Free() const;
  void Pour();
};

}  // namespace oj
