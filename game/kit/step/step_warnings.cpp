// Wrong-move warnings on objects that are dragged by something else: bringing one near its
// target out of turn warns once per drag.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/input/pointer_handler.h"
#include "game/kit/effects/emoji_control.h"
#include "game/kit/step/step_manager.h"
#include "game/shell/sound_manager.h"

namespace oj {

// Warns (a random error clip and the angry face) when the object comes within reach of its
// target while its step is not the current one.
class Error_warning_Jorv : public Behaviour, public PointerHandler {
 public:
  DESCRIBE(Error_warning_Jorv, Behaviour, Required(itemStep, target), Optional(_clipErrors, radius))

  void OnPointerDrag(const PointerEvent&) override {
    if (isError || itemStep->index == StepManager::index) return;
    if (glm::distance(Vec2(position()), Vec2(target->position())) > radius) return;
    isError = true;
    if (!_clipErrors.empty() && SoundManager::Instance) {
      const auto pick = static_cast<size_t>(random().Range(0, static_cast<int>(_clipErrors.size())));
      SoundManager::Instance->OnLoopAudio(_clipErrors[pick], false);
    }
    if (EmojiControl::Instance) EmojiControl::Instance->OnAngry();
  }
  void OnPointerUp(const PointerEvent&) override { isError = false; }

  Ref<ItemStep> itemStep;
  std::vector<std::shared_ptr<AudioClip>> _clipErrors;
  float radius = 1;  // units (inclusive)
  Ref<Transform> target;
  bool isError = false;  // warned during this drag
};

// Shows the angry face (where the sequencer allows it) when its target is brought near while
// the object is held; no sound.
class ItemTarget_Error : public Behaviour, public PointerHandler {
 public:
  DESCRIBE(ItemTarget_Error, Behaviour, Required(itemTarget), Optional(radius))

  void OnPointerDown(const PointerEvent&) override { isError = false; }
  void OnPointerDrag(const PointerEvent&) override {
    if (isError || glm::distance(Vec2(itemTarget->position()), Vec2(position())) > radius) return;
    isError = true;
    if (StepManager::isEmoji && EmojiControl::Instance) EmojiControl::Instance->OnAngry();
  }

  bool isError = false;
  Ref<Transform> itemTarget;
  float radius = 1;  // units (inclusive)
};

}  // namespace oj
