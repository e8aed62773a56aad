#pragma once
// The popup after the countdown ran out: the level's picture, home, restart and revive. The
// first loss of an installation revives for free (with a shine sweeping the button); every later
// one costs a rewarded video (the video badge is shown).
#include <memory>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/shell/ui/dialog.h"
#include "game/shell/ui/ui_button.h"

namespace oj {

class Popup_Lose : public Dialog {
  DESCRIBE(Popup_Lose, Dialog, Required(btnHome, btnRestart, btnRevive, img, txtRevive, rectAds), Optional(mat),
           Calls(OnHome, OnRestart, OnRevive, CallShine))

  static constexpr float kShineFirst = 1.0f;     // real seconds to the first sweep
  static constexpr float kShineRepeat = 2.5f;    // seconds between sweeps
  static constexpr float kShineSeconds = 0.75f;  // one sweep

  void CallStart();
  void OnHome();
  void OnRestart();
  void OnRevive();
  // One sweep of the shine: "_ShineLocation" from 0 to 1.
  void CallShine();
  void OnHide() override;
  void OnBackPressed() override;

  Ref<UIButton> btnHome;
  Ref<UIButton> btnRestart;
  Ref<UIButton> btnRevive;
  Ref<Image> img;                 // the level's picture
  Ref<Text> txtRevive;            // "+60s" or "FREE"
  Ref<RectTransform> rectAds;     // the video badge: shown, a revive costs a video
  std::shared_ptr<Material> mat;  // the revive button's shine, float "_ShineLocation"

 protected:
  void Start() override;

 private:
  void Leave(std::function<void()> action, const char* placement, const char* shortcut);
};

}  // namespace oj
