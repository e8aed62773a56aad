#pragma once
// The painting table's palette and its phase switch. Tubes squeeze their primaries onto the
// palette, where two primaries mix into a secondary and a secondary with its missing primary
// into black; each colour on the palette shows as its own blob. The brush takes the palette's
// colour up on a dip and clears it. Before any of that, the first phase's tasks are ticked off
// here, and the last one slides the table in.
#include <vector>

#include "engine/core/behaviour.h"
#include "game/kit/touch/touch_sprite_renderer.h"
#include "game/levels/level034/level34_color_type.h"

namespace oj {

class Level34_AllPhase : public Behaviour {
 public:
  DESCRIBE(Level34_AllPhase, Behaviour,
           Required(colorRed, colorYellow, colorBlue, colorOrange, colorGreen, colorPurple, colorBlack),
           Optional(CurrentColor, touchPhase1, trfLine, trfPhase1, trfPhase2), Calls(EndPhase1, AddColor, OnClearColor))

  static constexpr float kClearSeconds = 0.5f;  // a blob fades away after a dip
  static constexpr float kSlideSeconds = 1.0f;  // the table slides in

  // A first-phase task's touch was used; the last one brings the table in.
  void EndPhase1(Ref<TouchSpriteRenderer> touch);
  // A tube squeezed `color` onto the palette.
  void AddColor(Level34ColorType color);
  // The brush dipped: the palette's blob fades away and the palette holds nothing.
  void OnClearColor();
  // Whether the palette holds a colour that a region still needs.
  bool CheckColor() const;
  // The palette's blob of `color`; null for None.
  Transform* Blob(Level34ColorType color) const;

  Level34ColorType CurrentColor = Level34ColorType::None;  // the colour on the palette
  bool CheckDoneOrange = false;                            // the orange region is painted
  bool CheckDoneBlack = false;                             // the black region is painted
  // The palette's paint blobs, one per colour, each a sprite, hidden until its colour is on.
  Ref<Transform> colorRed, colorYellow, colorBlue, colorOrange, colorGreen, colorPurple, colorBlack;
  std::vector<Ref<TouchSpriteRenderer>> touchPhase1;  // the first phase's tasks still open
  Ref<Transform> trfLine;                             // the picture's sketch, shown with the table
  Ref<Transform> trfPhase1;                           // hidden when its tasks are done
  Ref<Transform> trfPhase2;                           // the table, slid to local x 0

 private:
  void Show(Level34ColorType color, bool on) const;
};

}  // namespace oj
