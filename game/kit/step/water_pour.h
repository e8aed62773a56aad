#pragma once
// One falling stream of a pouring vessel: out and growing under the spout (pouring once it is
// longer than 5 units), then detached and falling for 2 s, still filling for the first 0.5 s.
#include "engine/core/behaviour.h"
#include "engine/render/sprite_renderer.h"
#include "game/kit/step/progress_water.h"

namespace oj {

class WaterPour : public Behaviour {
 public:
  DESCRIBE(WaterPour, Behaviour, Required(sprWater))

  static constexpr float kMaxLength = 10;  // units
  static constexpr float kGrowth = 10;     // units per second, growing and falling
  static constexpr float kPoursAbove = 5;  // units of stream before liquid arrives
  static constexpr float kStreamZ = -1.39f;
  static constexpr float kFallSeconds = 2;
  static constexpr float kTailSeconds = 0.5f;  // the falling stream still fills this long

  void OnReset();
  void On(const Transform& point, ProgressWater& container);
  void Off(ProgressWater& container);
  float length() const { return sprWater->size.y; }

  bool isStart = false;          // out
  bool isActive = false;         // detached and falling
  Ref<SpriteRenderer> sprWater;  // its drawn height is the stream's length
  Ref<ProgressWater> progressWater;

 private:
  Routine Fall();
  void SetLength(float units) { sprWater->SetSize({sprWater->size.x, units}); }
};

}  // namespace oj
