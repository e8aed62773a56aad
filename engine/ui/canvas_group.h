#pragma once
// Fades and locks a UI subtree: its alpha multiplies the colour of every graphic below it,
// `interactable` false turns off every button below it, and `blocksRaycasts` false lets
// pointer hits pass through the whole subtree to what is behind it. Groups nest (alphas
// multiply, and any group that says no wins) unless a group sets `ignoreParentGroups`.
//
//   CanvasGroup: {alpha: 0.6, blocksRaycasts: false}
#include "engine/core/behaviour.h"

namespace oj {

class CanvasGroup : public Component {
  DESCRIBE(CanvasGroup, Component, Optional(alpha, interactable, blocksRaycasts, ignoreParentGroups))

  void SetAlpha(float a);
  void SetInteractable(bool on) { interactable = on; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts = on; }

  // What the groups above and on an object add up to.
  struct Effect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static Effect EffectOn(const GameObject& object);

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

}  // namespace oj
