#pragma once
// A box-shaped target area for the step kit's pouring and carrying tools: the rectangle of
// `size` centred on the object's world x and y plus `offset`, edges included.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace oj {

class ItemTargetBox : public Behaviour {
 public:
  DESCRIBE(ItemTargetBox, Behaviour, Optional(EventDones, ObjActives, ObjHides, size, offset, soundDone), Calls(IsDone))

  bool IsObjectInBox(const Transform& obj) const {
    const Vec2 c = Vec2(position()) + offset;
    return Within(Vec2(obj.position()), c, size * 0.5f);
  }
  // Scene-wired: the target is finished.
  void IsDone();

  bool isDone = false;
  Event<> EventDones;
  std::vector<Ref<GameObject>> ObjActives;
  std::vector<Ref<GameObject>> ObjHides;
  Vec2 size{1, 1};    // units
  Vec2 offset{0, 0};  // units from the object to the box's centre
  std::shared_ptr<AudioClip> soundDone;
};

}  // namespace oj
