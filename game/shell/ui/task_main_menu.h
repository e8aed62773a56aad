#pragma once
// One recycled row of the home list: a wide special card, or two normal cards.
#include "engine/ui/rect_transform.h"
#include "game/shell/ui/task_level.h"

namespace oj {

class TaskMainMenu : public Behaviour {
  DESCRIBE(TaskMainMenu, Behaviour, Required(rectSPC, rectLV1, rectLV2))

  void CallStart(bool IsSPC, int Index1, int Index2, int IndexSPC);

  Ref<TaskLevelSPC> rectSPC;
  Ref<TaskLevel> rectLV1;
  Ref<TaskLevel> rectLV2;
  Ref<RectTransform> rect;  // its own, taken from the object

 protected:
  void Awake() override;
};

}  // namespace oj
