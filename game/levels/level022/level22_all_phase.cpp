// The windy room's switches, called by the scene's events: the wind dies down once both
// windows are shut, and the wardrobe opens up inside once both of its doors are used up.
#include <vector>

#include "engine/core/behaviour.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class Level22_AllPhase : public Behaviour {
 public:
  DESCRIBE(Level22_AllPhase, Behaviour, Optional(trfWindown, trfWind, trfBangcanhan, trfActveWardobe, trfHideWardobe),
           Calls(DisableWind, ActiveWardobe))

  // After a window changes: with every open window hidden, the wind stops.
  void DisableWind() {
    if (!trfWind || trfWindown.empty()) return;
    for (auto& w : trfWindown)
      if (!w || w->gameObject().activeSelf()) return;
    trfWind->gameObject().SetActive(false);
  }

  // Once both listed touches are consumed the wardrobe changes: first the new objects show,
  // then the old ones go.
  void ActiveWardobe() {
    for (auto& t : trfBangcanhan)
      if (t && t->enabled()) return;
    for (auto& t : trfActveWardobe)
      if (t) t->gameObject().SetActive(true);
    for (auto& t : trfHideWardobe)
      if (t) t->gameObject().SetActive(false);
  }

  std::vector<Ref<Transform>> trfWindown;               // the two open windows, hidden once shut
  Ref<Transform> trfWind;                               // the wind blowing through the room
  std::vector<Ref<TouchSpriteRenderer>> trfBangcanhan;  // both must be used up before the wardrobe changes
  std::vector<Ref<Transform>> trfActveWardobe;          // shown when the wardrobe changes
  std::vector<Ref<Transform>> trfHideWardobe;           // hidden then
};

}  // namespace oj
