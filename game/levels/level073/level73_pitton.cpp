/*
 * Converts downward drags of a handle into growth of the current balloon, and keeps the lists of
 * balloons and free places. Pump scales trfBallon up to kFull; NextBallon, run at the start and
 * again when a balloon is taken, replaces it from the front of the list. GetPosBallon hands out
 * each place entry once, by erasing it.
 */
#include "game/levels/level073/level73_pitton.h"

#include <algorithm>
#include <cmath>

#include "game/kit/drag/carry.h"
#include "game/kit/item/level_link.h"

namespace oj {

void Level73_Pitton::Start() {
  NextBallon();
  touch->eventOnMouseDrag.Connect(this, [this] { Pump(); });
}

void Level73_Pitton::NextBallon() {
  if (trfBallons.empty()) {
    trfBallon = nullptr;
    return;
  }
  trfBallon = trfBallons.front();
  trfBallons.erase(trfBallons.begin());
  trfBallon->SetLocalScale({kStartScale, kStartScale, kStartScale});
  trfBallon->gameObject().SetActive(true);
  if (!trfChildBallons.empty()) {
    // An empty companion slot is skipped but still erased below, which keeps the two lists in
    // step.
    if (trfChildBallons.front()) trfChildBallons.front()->gameObject().SetActive(true);
    trfChildBallons.erase(trfChildBallons.begin());
  }
}

void Level73_Pitton::Pump() {
  Transform& handle = touch->myTransform();
  const Vec3 h = handle.position();
  const float a = std::clamp(carry::PointerWorld(*touch).y, kHandleBottom, kHandleTop);
  if (trfBallon && trfBallon->localScale().x < kFull) {
    if (a < h.y) {
      // Growth follows the gap between handle and pointer, and whatever gap the follow step leaves
      // open counts again on the next event. From 0.25 to 1 the gaps must add up to 0.75 * 16.5 =
      // 12.375 units, where a full stroke spans 3.
      const float grow = (h.y - a) * kGrowPerUnit;
      trfBallon->SetLocalScale(trfBallon->localScale() + Vec3(grow, grow, grow));
      // The flag limits the clip to one play per push; it is cleared by a downward event still
      // above kSoundDepth, the middle of the stroke.
      if (a < kSoundDepth && !IsShowSound) {
        IsShowSound = true;
        level_link::PlayClip(clip);
      } else if (a > kSoundDepth) {
        IsShowSound = false;
      }
    }
  } else if (trfBallon && trfBallon->localScale().x > kFull) {
    // A push that overshoots is trimmed on the next drag event, and only then can it be taken.
    trfBallon->SetLocalScale({kFull, kFull, kFull});
  }
  // Runs with or without a balloon, so the handle still moves once the list is used up.
  handle.SetPosition(h + (Vec3(h.x, a, h.z) - h) * carry::kFollow);
}

std::vector<Ref<Transform>>* Level73_Pitton::Places(TypeBallonColor color) {
  switch (color) {
    case TypeBallonColor::Blue:
      return &posBlues;
    case TypeBallonColor::Green:
      return &posGreens;
    case TypeBallonColor::Pink:
      return &posPinks;
    case TypeBallonColor::Purple:
      return &posPurples;
    case TypeBallonColor::Yellow:
      return &posYellows;
  }
  return nullptr;
}

bool Level73_Pitton::GetPosBallon(Vec3 posBallon, TypeBallonColor color, Transform*& posResult) {
  std::vector<Ref<Transform>>* places = Places(color);
  if (!places) return false;
  for (auto it = places->begin(); it != places->end(); ++it) {
    if (!*it) continue;
    const Vec3 p = (*it)->position();
    if (std::abs(posBallon.x - p.x) <= kReachX && std::abs(posBallon.y - p.y) <= kReachY) {
      // Read before the erase, which invalidates the iterator; returning at once keeps the loop
      // from using it again.
      posResult = it->get();
      places->erase(it);
      return true;
    }
  }
  return false;
}

}  // namespace oj
