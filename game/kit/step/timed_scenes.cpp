// Timed scene sequences: a stove that lights after a pause (with entry points for animation
// events), and objects switched a while after the scene starts. And a line that follows a
// moving object sideways once it has risen to a height during its own step.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/skeleton_component.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "game/kit/item/level_link.h"
#include "game/kit/step/step_manager.h"

namespace oj {

namespace {
void SetAll(const std::vector<Ref<GameObject>>& list, bool on) {
  for (auto& o : list)
    if (o) o->SetActive(on);
}
}  // namespace

class wait_Jorv : public Behaviour {
 public:
  DESCRIBE(wait_Jorv, Behaviour,
           Optional(ObjHideDones, ObjShowDones, soundFire, startObjHideDones, startObjShowDones, timeDelay, waterhot,
                    soundStone, anim, nameAnim, Oblight, fire),
           Calls(OnShow, OnSoundStone))

  // Animation event: the fire shows.
  void OnShow() {
    if (fire) fire->SetActive(true);
    SetAll(ObjHideDones, false);
    SetAll(ObjShowDones, true);
    level_link::PlayClip(soundFire);
  }
  void OnSoundStone() { level_link::PlayClip(soundStone); }

  std::vector<Ref<GameObject>> ObjHideDones, ObjShowDones;
  std::shared_ptr<AudioClip> soundFire;
  std::vector<Ref<GameObject>> startObjHideDones, startObjShowDones;
  float timeDelay = 0;  // game seconds, twice
  std::shared_ptr<AudioClip> waterhot;
  std::shared_ptr<AudioClip> soundStone;
  Ref<SkeletonAnimation> anim;
  std::string nameAnim;
  Ref<GameObject> Oblight;
  Ref<GameObject> fire;

 protected:
  void Start() override { Run(Sequence()); }

 private:
  Routine Sequence() {
    co_await Seconds(timeDelay);
    SetAll(startObjHideDones, false);
    SetAll(startObjShowDones, true);
    level_link::PlayClip(waterhot);
    co_await Seconds(timeDelay);
    if (anim) anim->state().SetAnimation(0, nameAnim, true);
    if (Oblight) Oblight->SetActive(true);
  }
};

class ItemActive_Jorv : public Behaviour {
 public:
  // `delay` is the scene's name for the wait: `time` is taken by the behaviour's clock.
  DESCRIBE(ItemActive_Jorv, Behaviour, Optional(delay, ObjOnTouchs, ObjOffTouchs))

  float delay = 0;  // game seconds after scene start
  std::vector<Ref<GameObject>> ObjOnTouchs, ObjOffTouchs;

 protected:
  void Start() override {
    After(delay, [this] {
      SetAll(ObjOnTouchs, true);
      SetAll(ObjOffTouchs, false);
    });
  }
};

class Fur_line_Jorv : public Behaviour {
 public:
  DESCRIBE(Fur_line_Jorv, Behaviour, Required(Fur_line, target), Optional(pointOn, index))

  Ref<Transform> Fur_line;
  Ref<Transform> target;
  bool isOn = false;
  float pointOn = 0;  // world height the target must reach
  Vec3 point_line{0, 0, 0};
  int index = 0;  // the step it belongs to

 protected:
  void Start() override { point_line = Fur_line->position(); }
  void Update() override {
    if (!isOn) {
      if (target->position().y >= pointOn && index == StepManager::index) {
        Fur_line->gameObject().SetActive(true);
        isOn = true;
      }
      return;
    }
    const Vec3 t = target->position();
    point_line = {t.x, point_line.y, t.z - 0.1f};
    Fur_line->SetPosition(point_line);
  }
};

}  // namespace oj
