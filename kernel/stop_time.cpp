/*
 * Sets the time scale to zero on enable and restores it on disable.
 */
#include "kernel/stop_time.h"

#include "engine/core/engine.h"

namespace oj {

void StopTime::OnEnable() {
  _last = engine().time().timeScale;
  engine().SetTimeScale(0);
}

void StopTime::OnDisable() { engine().SetTimeScale(_last); }

}  // namespace oj
