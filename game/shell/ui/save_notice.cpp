// Tells the player once a run, in a line over every screen, that the saved progress was damaged
// beyond use and the game starts afresh, and that progress cannot be saved (the data folder
// cannot be written, or the disk is full): the game plays on and keeps it until it closes.
#include "engine/core/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "game/shell/data_config.h"

namespace oj {

class SaveNotice : public Behaviour {
 public:
  DESCRIBE(SaveNotice, Behaviour, Required(line), Optional(freshLine, secondsShown))

  Ref<CanvasGroup> line;       // the pill saying progress cannot be saved, hidden until needed
  Ref<CanvasGroup> freshLine;  // the pill saying the game starts afresh
  float secondsShown = 4.0f;   // seconds of real time the line stays at full strength

 protected:
  void Update() override {
    if (showing_) return;
    if (!toldFresh_ && freshLine && Prefs::StartedFresh()) {
      toldFresh_ = true;
      Run(Show(freshLine));
    } else if (!told_ && (!Prefs::CanSave() || CustomFile::SaveFailing())) {
      told_ = true;
      Run(Show(line));
    }
  }

 private:
  static constexpr float kFadeSeconds = 0.3f;

  static Accessor<float> Alpha(Ref<CanvasGroup> pill) {
    return {[pill] { return pill->alpha; }, [pill](float a) { pill->alpha = a; }};
  }

  // One line at a time; the other waits for it to fade.
  Routine Show(Ref<CanvasGroup> pill) {
    showing_ = true;
    pill->alpha = 0;
    pill->gameObject().SetActive(true);
    // Real time: the line stays its while whether play is paused, frozen or running.
    co_await Tween(Alpha(pill)).To(1, kFadeSeconds).RealTime();
    co_await RealSeconds(secondsShown);
    co_await Tween(Alpha(pill)).To(0, kFadeSeconds).RealTime();
    pill->gameObject().SetActive(false);
    showing_ = false;
  }

  bool told_ = false;
  bool toldFresh_ = false;
  bool showing_ = false;
};

}  // namespace oj
