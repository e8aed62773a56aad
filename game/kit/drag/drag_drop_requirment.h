#pragma once
// A drag item that may only be placed once its requirement touch has been consumed (an earlier
// item placed, a lid tapped open). Dropped on its target too early it goes back and counts as a
// wrong move; placed, it shows and hides what the scene lists and swaps a sprite.
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "game/kit/drag/idrag_drop_item.h"

namespace oj {

class DragDropRequirment : public IDragDropItem {
 public:
  DESCRIBE(DragDropRequirment, IDragDropItem, Required(touchRequirment),
           Optional(spriteNeedToChange, resultSprite, transActiveAfterDones, transDeactiveAfterDones,
                    transActiveOnDrags, ClickEvent))

  void OnDown() override;
  void OnUp() override;
  void OnUpTrue() override;
  void OnUpFalse() override { StandardReturn(); }

  // Met once the requirement touch is disabled.
  bool RequirementMet() const { return Consumed(touchRequirment); }

  Ref<TouchSpriteRenderer> touchRequirment;
  Ref<SpriteRenderer> spriteNeedToChange;  // takes resultSprite once placed
  std::shared_ptr<Sprite> resultSprite;
  std::vector<Ref<Transform>> transActiveAfterDones;    // shown once placed
  std::vector<Ref<Transform>> transDeactiveAfterDones;  // hidden once placed
  std::vector<Ref<Transform>> transActiveOnDrags;       // shown while held, once the requirement is met
  Event<> ClickEvent;

 protected:
  void Start() override { StartAndSubscribe(); }
  // The sprite swap of a placed item; `missing` goes to the console when a reference is unset.
  void SwapSprite(const char* missing);
  static void ShowAll(const std::vector<Ref<Transform>>& list, bool on) {
    for (auto& t : list) Show(t, on);
  }
};

}  // namespace oj
