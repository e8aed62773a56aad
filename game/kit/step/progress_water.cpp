/*
 * Turns a liquid level into a surface height: each Pour call adds one frame of filling, and
 * LateUpdate picks the wave speed from isPour.
 */
#include "game/kit/step/progress_water.h"

#include <algorithm>

namespace oj {

void ProgressWater::Start() {
  progress = progressFirst;
  maxY = sprMain->bounds().extents.y;
  minY = -maxY;
  PlaceSurface();
}

void ProgressWater::PlaceSurface() {
  // With maxY 2, a level of 0.75 puts the surface at -2 + 0.75 * 4 + 0.1 = 1.1.
  wave->SetLocalPosition({0, minY + std::clamp(progress, 0.0f, 1.0f) * (maxY - minY) + kSurfaceAbove, kSurfaceZ});
  if (mar) mar->SetFloat("Process", progress);
}

void ProgressWater::Pour() {
  wave->gameObject().SetActive(true);
  if (progressWater) progressWater->SetActive(true);
  if (progress < progressEnd) {
    isPour = true;
    progress += time().delta * speed;
  } else {
    isPour = false;
    progress = progressEnd;
  }
  PlaceSurface();
}

void ProgressWater::LateUpdate() {
  waveSpeed = isPour ? kPouringWave : 1;
  if (mar) mar->SetFloat("_WaveSpeed", waveSpeed);
  if (marWave) marWave->SetFloat("_WaveSpeed", waveSpeed);
}

}  // namespace oj
