#pragma once
// The five-star rating prompt, opened once per installation from the win popup of level 8. The
// win popup's chosen action runs when it closes; with four or five stars the store page opens
// after it.
#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/shell/ui/dialog.h"
#include "game/shell/ui/ui_button.h"
#include "platform/services/review_sdk.h"

namespace oj {

class Popup_Rate : public Dialog {
  DESCRIBE(Popup_Rate, Dialog,
           Required(btnRate, btnStar1, btnStar2, btnStar3, btnStar4, btnStar5, imgStars, sprOnStar, sprOffStar),
           Calls(OnStar1, OnStar2, OnStar3, OnStar4, OnStar5, OnRate, DirectlyOpen, RateAndReview))

  void CallStart();
  void OnStar1() { ShowStars(1); }
  void OnStar2() { ShowStars(2); }
  void OnStar3() { ShowStars(3); }
  void OnStar4() { ShowStars(4); }
  void OnStar5() { ShowStars(5); }
  void OnRate();
  // Opens the app's store page.
  void DirectlyOpen();
  // Launches the in-app review flow, or the store page when it cannot.
  void RateAndReview();
  void OnHide() override;
  void OnBackPressed() override;

  Ref<UIButton> btnRate;
  Ref<UIButton> btnStar1;
  Ref<UIButton> btnStar2;
  Ref<UIButton> btnStar3;
  Ref<UIButton> btnStar4;
  Ref<UIButton> btnStar5;
  std::vector<Ref<Image>> imgStars;  // left to right
  std::shared_ptr<Sprite> sprOnStar;
  std::shared_ptr<Sprite> sprOffStar;

  // The review client and the prepared flow (none when the request failed or was used).
  platform::ReviewSdk* _reviewManager = nullptr;
  std::shared_ptr<platform::ReviewInfo> _playReviewInfo;

 protected:
  void Start() override;

 private:
  void ShowStars(int count);
  Routine Prepare();
  Routine Review();
};

}  // namespace oj
