#pragma once
// A level's own controller of whole phase panels: each phase is a root that stands in view at
// world x 0 while it is played; a phase change slides the finished root out to `slideOutX` and
// the next one in to x 0, both over `slideSeconds` and started together. The level's class names
// its phase operations (NextPhase2, EndPhase1 ...) and calls SlidePhases from them; where the
// controller is itself a counted item, its last phase ends with its own Done.
//
// Levels whose other scripts reach the controller derive from PhasePanels<Level>, which
// publishes the one controller of the scene as Level::Instance from its wake until its
// destruction; the handle reads empty once the controller is gone, whatever the order of
// teardown.
#include "engine/tween/tween.h"
#include "game/kit/item/item_game.h"

namespace oj {

class PhasePanelController : public ItemGame {
 public:
  DESCRIBE(PhasePanelController, ItemGame, Optional(trfPhase1, trfPhase2, trfPhase3, slideOutX, slideSeconds))

  static constexpr float kSlideOutX = -14.5f;  // world x of a finished panel: out of every view
  static constexpr float kSlideSeconds = 1.0f;

  // Slides `finished` out and `next` in; returns the tween of the panel coming in (for a step to
  // follow its arrival).
  TweenHandle SlidePhases(Transform& finished, Transform& next);

  Ref<Transform> trfPhase1;
  Ref<Transform> trfPhase2;
  Ref<Transform> trfPhase3;
  float slideOutX = kSlideOutX;  // +14.5 in levels whose panels leave to the right
  float slideSeconds = kSlideSeconds;
};

template <class Level>
class PhasePanels : public PhasePanelController {
 public:
  static inline Ref<Level> Instance;

 protected:
  void Awake() override { Instance = static_cast<Level*>(this); }
  void OnDestroy() override {
    if (Instance == static_cast<Level*>(this)) Instance = nullptr;
  }
};

}  // namespace oj
