#pragma once
// The bag of level 79: a second after the start it slides in, and each tap on it hands out the
// next piece: the piece comes out at the bag's opening and flies to its rest pose. The tap that
// hands out the last piece sends the bag away. A tap stops whatever slide is under way where the
// bag stands, and there it stays. It takes taps even while play is frozen or a dialog is open.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/input/pointer_handler.h"

namespace oj {

class Level79_Bag_H : public Behaviour, public PointerHandler {
 public:
  DESCRIBE(Level79_Bag_H, Behaviour, Required(trfCenter, trfObjects, trfCloths), Optional(clipThrow, clipThrow2))

  static constexpr float kEntranceDelay = 1.0f;  // real seconds
  static constexpr float kSlideSeconds = 1.0f;
  static constexpr float kExitX = 14.5f;  // world x beyond the right edge
  static constexpr float kBounceScale = 1.1f;
  static constexpr float kBounceSeconds = 0.1f;  // each way
  static constexpr float kThrowSeconds = 0.5f;

  std::shared_ptr<AudioClip> clipThrow;   // the entrance
  std::shared_ptr<AudioClip> clipThrow2;  // the exit
  Ref<Transform> trfCenter;               // the bag's opening, where every piece comes out
  Ref<Transform> trfObjects;              // where handed-out pieces are placed
  std::vector<Ref<Transform>> trfCloths;  // the pieces still inside, in hand-out order

  void OnPointerDown(const PointerEvent& e) override;

 protected:
  void Start() override;

 private:
  void HandOut(Transform& piece);
};

}  // namespace oj
