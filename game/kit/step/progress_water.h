#pragma once
// A container's liquid level, 0 empty to 1 full. Pouring raises it at `speed` a second up to
// its end level; the surface rides on the level and moves faster while liquid comes in.
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"

namespace oj {

class ProgressWater : public Behaviour {
 public:
  DESCRIBE(ProgressWater, Behaviour, Required(sprMain, wave),
           Optional(progressFirst, progressEnd, progressWater, speed, mar, marWave, waveSpeed), Calls(Pour))

  static constexpr float kSurfaceAbove = 0.1f;  // units the surface sits above the level
  static constexpr float kSurfaceZ = -0.97f;
  static constexpr float kPouringWave = 10;  // wave speed while liquid comes in

  // One frame of filling.
  void Pour();

  Ref<SpriteRenderer> sprMain;        // the container's liquid area
  float progressFirst = 0;            // level at start
  float progress = 0;                 // level now
  float progressEnd = 1;              // the level at which pouring stops
  Ref<Transform> wave;                // the liquid's surface
  Ref<GameObject> progressWater;      // the liquid's body
  float speed = 0.5f;                 // level per second while pouring
  float maxY = 0, minY = 0;           // local heights of full and empty
  std::shared_ptr<Material> mar;      // the liquid: "Process" is the level
  std::shared_ptr<Material> marWave;  // the surface
  float waveSpeed = 1;
  bool isPour = false;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void PlaceSurface();
};

}  // namespace oj
