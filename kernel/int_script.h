#pragma once
// Scene components switched by an integer: objects shown and pictures swapped as the number
// compares with their value. Nothing creates them in code; scenes place them.
#include <memory>

#include "engine/core/behaviour.h"

namespace oj {

// The comparisons of the integer switches (IntScript::CompareType, and IntScriptSetActive's
// own type, which names the same two).
OJ_ENUM(IntScriptCompareType, GreaterOrEqual = 0, SmallerOrEqual = 1)
OJ_ENUM(IntScriptSetActiveType, GreaterOrEqual = 0, SmallerOrEqual = 1)

// Reacts to an integer.
class IntScript : public Behaviour {
 public:
  DESCRIBE(IntScript, Behaviour)
  using CompareType = IntScriptCompareType;
  virtual void OnChanged(int val) = 0;
};

// Shows its object while the received integer compares true with `value`.
class IntScriptSetActive : public IntScript {
 public:
  DESCRIBE(IntScriptSetActive, IntScript, Optional(value, type))
  void OnChanged(int val) override;

  int value = 0;
  IntScriptSetActiveType type = IntScriptSetActiveType::GreaterOrEqual;
};

// Swaps a picture between two sprites by the same comparison.
class IntScriptSetSprite : public IntScript {
 public:
  DESCRIBE(IntScriptSetSprite, IntScript, Required(image), Optional(value, compareType, spriteOn, spriteOff))
  void OnChanged(int val) override;

  int value = 0;
  CompareType compareType = CompareType::GreaterOrEqual;
  Ref<Component> image;  // a drawn component with a sprite (sprite renderer, UI image)
  std::shared_ptr<Asset> spriteOn;
  std::shared_ptr<Asset> spriteOff;
};

class BoolScript : public Behaviour {
 public:
  DESCRIBE(BoolScript, Behaviour)
  virtual void OnChanged(int val) = 0;
};

}  // namespace oj
