#pragma once
// A screen-space overlay canvas: the root of a UI tree drawn over the game.
//
//   name: popups
//   Canvas: {sortOrder: 10}
//   CanvasScaler: {match: 0}
//   RectTransform: {}
//   children: [...]
//
// Root canvases are separate: each covers the game's viewport and draws in increasing
// `sortOrder` (ties in the order they were enabled), so a loading overlay with its own canvas
// and a higher order sits over the popups. A canvas below another canvas draws with its parent
// unless `overrideSorting` is set, when it draws by its own `sortOrder` among the roots.
//
// The UI system sets a root canvas's Transform so that world space is the screen in pixels
// (origin at the bottom left) and the canvas's rectangle is the viewport in canvas units.
#include "engine/core/behaviour.h"

namespace oj {

class Canvas : public Component {
  DESCRIBE(Canvas, Component, Optional(sortOrder, overrideSorting))

  // The canvas scale factor: screen pixels per canvas unit (1 without a CanvasScaler).
  float scaleFactor() const;
  // The canvas at the top of this one's tree (itself for a root).
  Canvas* rootCanvas() const;
  bool isRootCanvas() const;
  // Draws by its own order (a root, or a nested canvas that overrides sorting).
  bool sortsOnItsOwn() const { return isRootCanvas() || overrideSorting; }

  void SetSortOrder(int order);

  int sortOrder = 0;
  bool overrideSorting = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class UiSystem;
  std::uint64_t enableSerial_ = 0;
};

}  // namespace oj
