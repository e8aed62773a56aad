#pragma once
// One performer of the band: a drop area for instrument icons, a cut-out skeleton that plays what
// the performer holds, and three controls shown while it holds one: mute, solo and stop.
//
// The skeleton wears two skins at once: the performer's own look ("Look1" to "Look7") and the
// instrument's skin ("Idle" with none). Drummers, guitarists, bass players and cellists play all
// the time; singers, the cymbal player and the clapper stand in an "_Idle" animation and perform
// once per their instrument's period (PerformanceSeconds), then go back to it.
#include <functional>
#include <memory>
#include <string>

#include "engine/animation/skeleton_component.h"
#include "engine/core/behaviour.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/shell/band/type_band.h"
#include "game/shell/ui/ui_button.h"
#include "game/shell/ui/ui_drag.h"

namespace oj {

class Popup_Lazlo;
class TaskBand;

class TaskLazlo : public Behaviour {
  DESCRIBE(TaskLazlo, Behaviour,
           Required(rectControl, btnMusic, btnOne, btnStop, imgMusic, imgOne, sprOnMusic, sprOffMusic, sprOnOne,
                    sprOffOne, drop, anim),
           Optional(look), Calls(OnMusic, OnOne, OnStop))

  void CallStart(TypeBand band, Popup_Lazlo* popup, int index);
  // An icon released over this performer.
  void OnDrop(TaskBand* icon);
  // Takes `band`, giving up the instrument held before.
  void SetBand(TypeBand band);
  void OnMusic();
  void OnOne();
  void OnStop();
  // Heard (on) or muted, as the mute toggle shows it; nothing for a performer without an instrument.
  void OnOffMusic(bool on);

  bool IsMusicOn() const { return imgMusic->GetSprite() == sprOnMusic; }
  bool IsOneOn() const { return imgOne->GetSprite() == sprOnOne; }
  // The animation playing, for tests and tools.
  const std::string& CurrentAnimation() const { return currentAnimation_; }

  TypeBand resource = TypeBand::None;
  Ref<Popup_Lazlo> parent;
  int index = 0;  // the performer's slot
  Ref<RectTransform> rectControl;
  Ref<UIButton> btnMusic;
  Ref<UIButton> btnOne;
  Ref<UIButton> btnStop;
  Ref<Image> imgMusic;
  Ref<Image> imgOne;
  std::shared_ptr<Sprite> sprOnMusic;   // heard
  std::shared_ptr<Sprite> sprOffMusic;  // muted
  std::shared_ptr<Sprite> sprOnOne;     // solo on
  std::shared_ptr<Sprite> sprOffOne;    // solo off
  Ref<UIDrop> drop;
  Ref<SkeletonGraphic> anim;
  std::string look = "Look1";  // the performer's own skin
  float currentTime = 0;       // seconds until the next performance

 protected:
  void Start() override;
  void Update() override;

 private:
  // Skin and animation for what the performer holds now.
  void SetUpAnimation();
  // The performer's look and the skin `name` together.
  void Dress(const std::string& name);
  // Plays `name` looping; `then` runs one animation length of game time later unless a later
  // play comes first.
  void Play(const std::string& name, std::function<void()> then = {});
  Routine After(float seconds, std::function<void()> then);

  std::string currentAnimation_;
  RoutineId pending_ = 0;
};

}  // namespace oj
