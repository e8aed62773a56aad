// The plain tap items: one press consumes the touch and counts. They differ in what else the
// press shows, hides, unlocks or waits for.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "game/kit/item/item_game.h"
#include "game/kit/item/level_link.h"
#include "game/kit/tap/tap_lists.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

// Tapped, it goes away (unless told to stay) and counts.
class TouchItem : public ItemGame {
 public:
  DESCRIBE(TouchItem, ItemGame, Required(touch), Optional(keepEnableOnDown))

  Ref<TouchSpriteRenderer> touch;
  bool keepEnableOnDown = false;  // keep the object shown after the tap

 protected:
  void Start() override {
    touch->eventOnMouseDown.Connect(this, [this] {
      touch->ActiveFalse();
      if (!keepEnableOnDown) gameObject().SetActive(false);
      Done();
    });
  }
};

// Tapped, it plays its sound, shows and hides objects and counts.
class TouchItem1 : public ItemGame {
 public:
  DESCRIBE(TouchItem1, ItemGame, Required(touch), Optional(trfActive, trfHide, clip))

  Ref<TouchSpriteRenderer> touch;
  std::vector<Ref<Transform>> trfActive;
  std::vector<Ref<Transform>> trfHide;
  std::shared_ptr<AudioClip> clip;  // empty: the random put sound

 protected:
  void Start() override {
    touch->eventOnMouseDown.Connect(this, [this] {
      touch->ActiveFalse();
      level_link::PlayPut(clip);
      tap::ShowAll(trfActive, true);
      tap::ShowAll(trfHide, false);
      Done();
    });
  }
};

// Tapped too early (a requirement still enabled) it is a wrong move; otherwise it fires its
// event and counts.
class TouchItem2 : public ItemGame {
 public:
  DESCRIBE(TouchItem2, ItemGame, Required(touch), Optional(touchRequirment, Events))

  Ref<TouchSpriteRenderer> touch;
  std::vector<Ref<TouchSpriteRenderer>> touchRequirment;
  Event<> Events;

 protected:
  void Start() override {
    touch->eventOnMouseDown.Connect(this, [this] {
      if (tap::AnyEnabled(touchRequirment)) {
        OnReduceLive();
        return;
      }
      touch->ActiveFalse();
      Events.Invoke();
      Done();
    });
  }
};

// Tapped, it unlocks further touches (whether or not they were ever locked) and counts.
class TouchItemActive : public ItemGame {
 public:
  DESCRIBE(TouchItemActive, ItemGame, Required(touch), Optional(actives, trfActive, trfHide, ClickEvent))

  Ref<TouchSpriteRenderer> touch;
  std::vector<Ref<TouchSpriteRenderer>> actives;
  std::vector<Ref<Transform>> trfActive;
  std::vector<Ref<Transform>> trfHide;
  Event<> ClickEvent;

 protected:
  void Start() override {
    touch->eventOnMouseDown.Connect(this, [this] {
      tap::Enable(actives);
      touch->ActiveFalse();
      tap::ShowAll(trfActive, true);
      tap::ShowAll(trfHide, false);
      ClickEvent.Invoke();
      Done();
    });
  }
};

// Tapped before its requirements are consumed it does nothing; afterwards it shows and hides
// objects and counts, silently.
class TouchItemRequirment : public ItemGame {
 public:
  DESCRIBE(TouchItemRequirment, ItemGame, Required(touch), Optional(requirments, trfActive, trfHide))

  Ref<TouchSpriteRenderer> touch;
  std::vector<Ref<TouchSpriteRenderer>> requirments;
  std::vector<Ref<Transform>> trfActive;
  std::vector<Ref<Transform>> trfHide;

 protected:
  void Start() override {
    touch->eventOnMouseDown.Connect(this, [this] {
      if (tap::AnyEnabled(requirments)) return;
      touch->ActiveFalse();
      tap::ShowAll(trfActive, true);
      tap::ShowAll(trfHide, false);
      Done();
    });
  }
};

}  // namespace oj
