#pragma once
// A target that a step tool touches with its tip (ItemDragToItem_Jorv): done once touched, it
// switches its objects and plays its sound.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/render/sprite_renderer.h"

namespace oj {

class ItemForDrag_Jorv : public Behaviour {
 public:
  DESCRIBE(ItemForDrag_Jorv, Behaviour,
           Optional(ObjActive, ObjActives, ObjOff, ObjOffs, isOnActive, timeDekay, sopundPut), Calls(Done, OffActive))

  virtual void Done();
  // Hides the target `timeDekay` seconds later, when it is shown now.
  void OffActive();

  bool isDone = false;
  Ref<GameObject> ObjActive;                // made active (isOnActive) or inactive once done
  std::vector<Ref<GameObject>> ObjActives;  // shown once done
  Ref<GameObject> ObjOff;                   // the opposite of ObjActive
  std::vector<Ref<GameObject>> ObjOffs;     // hidden once done
  bool isOnActive = false;
  float timeDekay = 1.5f;  // game seconds
  std::shared_ptr<AudioClip> sopundPut;

 protected:
  void Start() override { isDone = false; }
};

// A target that falls away and fades once touched (a leaf shaken off).
class ItemForDragToFall : public ItemForDrag_Jorv {
 public:
  DESCRIBE(ItemForDragToFall, ItemForDrag_Jorv, Optional(sprs, timeFall, timeDelay))

  static constexpr float kFallDistance = 5;  // units

  void Done() override;

  std::vector<Ref<SpriteRenderer>> sprs;
  float timeFall = 0.5f;    // seconds of the fade
  float timeDelay = 0.35f;  // seconds before the fade
};

}  // namespace oj
