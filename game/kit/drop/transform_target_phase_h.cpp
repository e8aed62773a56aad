#include "game/kit/drop/transform_target_phase_h.h"

namespace oj {

void TransformTargetPhase_H::Start() {
  // A slot filled before its own start (its object shown late) keeps what it shows.
  if (shown_) return;
  for (const Ref<Transform>& item : _trfItems) {
    if (item) item->gameObject().SetActive(false);
  }
}

void TransformTargetPhase_H::SetActiveItem() {
  shown_ = true;
  for (const Ref<Transform>& item : _trfItems) {
    if (item) item->gameObject().SetActive(true);
  }
}

}  // namespace oj
