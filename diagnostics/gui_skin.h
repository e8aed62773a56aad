#pragma once
// A look for the developer windows, kept in a data file and set on a window in its scene:
//
//   type: GuiSkin
//   textColor: "#ffd27f"
//
// A window with a skin shows its text in the skin's colour; the colour button then changes
// nothing. Buttons keep the GUI's own look.
#include "engine/core/reflect.h"

namespace oj {

class GuiSkin : public DataAsset {
 public:
  DESCRIBE(GuiSkin, DataAsset, Optional(textColor))

  Color textColor = Color::White();
};

}  // namespace oj
