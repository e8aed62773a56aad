#pragma once
// The hand pump of level 73: it holds one small balloon at a time, and every push of its handle
// blows that balloon up until it is full. It also keeps the free places on the line for each
// colour of balloon, and hands out the first one in reach.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/reflect.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

OJ_ENUM(TypeBallonColor, Blue = 0, Green = 1, Pink = 2, Purple = 3, Yellow = 4)

class Level73_Pitton : public Behaviour {
 public:
  DESCRIBE(Level73_Pitton, Behaviour, Required(touch, trfBallons, trfChildBallons),
           Optional(posBlues, posGreens, posPinks, posPurples, posYellows, clip), Calls(NextBallon))

  static constexpr float kHandleTop = 0.013f;      // world y of the handle pulled right up
  static constexpr float kHandleBottom = -2.987f;  // world y of the handle pushed right down
  static constexpr float kSoundDepth = -1.487f;    // below this a push plays the pump sound
  static constexpr float kGrowPerUnit = 1.0f / 16.5f;
  static constexpr float kStartScale = 0.25f;
  static constexpr float kFull = 1.0f;
  static constexpr float kReachX = 0.6f;  // a dropped balloon finds a place this near
  static constexpr float kReachY = 1.0f;

  Ref<TouchSpriteRenderer> touch;  // the handle's touch source
  std::vector<Ref<Transform>> posBlues;
  std::vector<Ref<Transform>> posGreens;
  std::vector<Ref<Transform>> posPinks;
  std::vector<Ref<Transform>> posPurples;
  std::vector<Ref<Transform>> posYellows;
  std::vector<Ref<Transform>> trfBallons;       // the balloons still to come, in order
  std::vector<Ref<Transform>> trfChildBallons;  // each one's companion, in the same order
  std::shared_ptr<AudioClip> clip;              // the pump's sound

  Ref<Transform> trfBallon;  // the balloon on the pump, if any
  bool IsShowSound = false;  // the sound has played in this push

  // Puts up the next balloon, small, with its companion; none once the list is used up.
  void NextBallon();
  // The first free place of `color` within reach of `posBallon` (world), taken off its list.
  bool GetPosBallon(Vec3 posBallon, TypeBallonColor color, Transform*& posResult);
  // One drag event of the handle.
  void Pump();

 protected:
  void Start() override;

 private:
  std::vector<Ref<Transform>>* Places(TypeBallonColor color);
};

}  // namespace oj
