#pragma once
// The level chooser of the test scenes: jumps straight to the numbered level typed into its
// field, whatever the player's progress (which it does not touch).
//
//   ToolChooseLevel: {inf: chooser/field}
//   Button: {onClick: [chooser.ChooseLevel]}
//
// The text is checked first: it must be a whole decimal number that names an existing level
// scene. Anything else is logged and changes nothing, so the level in play goes on.
#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/ui/input_field.h"

namespace oj {

class ToolChooseLevel : public Behaviour {
 public:
  DESCRIBE(ToolChooseLevel, Behaviour, Optional(inf), Calls(ChooseLevel))

  // The level number in the text, when it is one ("12", " 12 "); none otherwise.
  static std::optional<int> ParseLevel(const std::string& text);

  void ChooseLevel();

  Ref<InputField> inf;
};

}  // namespace oj
