// Tells the player once a run, in a line over every screen, that progress cannot be saved (the
// data folder cannot be written): the game plays on and keeps it until it closes.
#include "engine/core/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"

namespace oj {

class SaveNotice : public Behaviour {
 public:
  DESCRIBE(SaveNotice, Behaviour, Required(line), Optional(secondsShown))

  Ref<CanvasGroup> line;      // the pill with the text, hidden until it is needed
  float secondsShown = 4.0f;  // seconds of real time the line stays at full strength

 protected:
  void Update() override {
    if (told_ || Prefs::CanSave()) return;
    told_ = true;
    Run(Show());
  }

 private:
  static constexpr float kFadeSeconds = 0.3f;

  Accessor<float> Alpha() {
    return {[this] { return line->alpha; }, [this](float a) { line->alpha = a; }};
  }

  Routine Show() {
    line->alpha = 0;
    line->gameObject().SetActive(true);
    // Real time: the line stays its while whether play is paused, frozen or running.
    co_await Tween(Alpha()).To(1, kFadeSeconds).RealTime();
    co_await RealSeconds(secondsShown);
    co_await Tween(Alpha()).To(0, kFadeSeconds).RealTime();
    line->gameObject().SetActive(false);
  }

  bool told_ = false;
};

}  // namespace oj
