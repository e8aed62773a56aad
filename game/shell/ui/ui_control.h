#pragma once
// The in-level HUD: countdown, pause, skip, hint (with its video badge) and extra time. It opens
// the pause, skip and hint popups, buys a hint or 30 more seconds with a rewarded video, and
// pulses the extra-time button as the countdown runs low. Shown from a level's start until the
// game goes home.
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/shell/ui/ui_button.h"

namespace oj {

class UIControl : public Behaviour {
  DESCRIBE(UIControl, Behaviour, Required(btnHome, btnNextLevel, btnHint, btnAddTime, txtTimePlay, imgAdsHint),
           Optional(imgLives, rectLive, txtDebug, animHint, animAddTime), Calls(OnHome, OnNextLevel, OnHint, OnAddTime))

  static inline Ref<UIControl> Instance;

  static constexpr float kPulseBelow = 15;  // seconds left from which every update pulses extra time
  static constexpr int kAddSeconds = 30;    // bought by one video

  // A level starts.
  void CallStart();
  // The game goes home.
  void OnHide();
  // Shows the countdown (seconds).
  void SetTime(float time);
  void TriggerAddTime();
  void TriggerHint();
  void SetFullLive();
  // Hides the lives row, whatever the argument.
  void ActiveLives(bool IsActive);
  // Darkens life image Live - 1 when 1 <= Live <= the number of images.
  void SetLive(int Live);
  // The ads policy's debug line (the text stays hidden).
  void SetTextaa(const std::string& value);

  void OnHome();
  void OnNextLevel();
  void OnHint();
  void OnAddTime();

  Ref<UIButton> btnHome;       // pause
  Ref<UIButton> btnNextLevel;  // skip
  Ref<UIButton> btnHint;
  Ref<UIButton> btnAddTime;
  Ref<Text> txtTimePlay;
  Ref<Image> imgAdsHint;  // enabled: the next hint costs a video
  std::vector<Ref<Image>> imgLives;
  Ref<RectTransform> rectLive;
  Ref<Text> txtDebug;
  Ref<Animator> animHint;     // trigger "Action"
  Ref<Animator> animAddTime;  // trigger "Action"
  std::string TimeSpent;      // UTC time of the level start

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OpenHint(bool bought);
};

}  // namespace oj
