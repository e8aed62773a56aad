#include "game/shell/ui/popup_rate.h"

#include "engine/core/prefs.h"
#include "game/shell/ui/dialog_manager.h"
#include "game/shell/ui/store_page.h"
#include "platform/services/sdks.h"

namespace oj {

void Popup_Rate::Start() { Run(Prepare()); }

Routine Popup_Rate::Prepare() {
  if (!_reviewManager) _reviewManager = &platform::Sdks::Review();
  // The answer may come after this routine has stopped (the popup hidden): it owns its flag.
  auto finished = std::make_shared<bool>(false);
  Ref<Popup_Rate> self(this);
  _reviewManager->RequestReviewFlow(
      [self, finished](const platform::TaskResult<std::shared_ptr<platform::ReviewInfo>>& r) {
        *finished = true;
        if (self && r.status == platform::TaskStatus::Completed) self->_playReviewInfo = r.value;
      });
  // The wait reads the flag through a plain pointer: the routine's own copy keeps it alive, and
  // a condition that owns nothing stays safe however the compiler handles the awaited temporary.
  const bool* done = finished.get();
  co_await Until([done] { return *done; });
}

void Popup_Rate::CallStart() {
  SetIsOnCloseComplele(true);
  Prefs::SetInt("rate", 1);
  btnRate->SetUpEvent([this] { OnRate(); });
  btnStar1->SetUpEvent([this] { OnStar1(); });
  btnStar2->SetUpEvent([this] { OnStar2(); });
  btnStar3->SetUpEvent([this] { OnStar3(); });
  btnStar4->SetUpEvent([this] { OnStar4(); });
  btnStar5->SetUpEvent([this] { OnStar5(); });
}

void Popup_Rate::ShowStars(int count) {
  for (size_t k = 0; k < imgStars.size(); ++k)
    if (imgStars[k]) imgStars[k]->SetSprite(static_cast<int>(k) < count ? sprOnStar : sprOffStar);
}

void Popup_Rate::OnRate() {
  constexpr size_t kFourth = 3;
  if (imgStars.size() > kFourth && imgStars[kFourth] && imgStars[kFourth]->GetSprite() == sprOnStar) {
    Action chosen = OnCloseComplete();
    Ref<Popup_Rate> self(this);
    OnlyOneEventClose([chosen, self] {
      if (chosen) chosen();
      if (self) self->DirectlyOpen();
    });
  }
  OnHide();
}

void Popup_Rate::DirectlyOpen() { OpenStorePage(); }

void Popup_Rate::RateAndReview() { Run(Review()); }

Routine Popup_Rate::Review() {
  if (!_playReviewInfo || !_reviewManager) {
    DirectlyOpen();
    co_return;
  }
  struct Outcome {
    bool finished = false;
    bool failed = false;
  };
  auto outcome = std::make_shared<Outcome>();
  _reviewManager->LaunchReviewFlow(_playReviewInfo, [outcome](const platform::TaskResult<bool>& r) {
    outcome->finished = true;
    outcome->failed = r.status != platform::TaskStatus::Completed;
  });
  const Outcome* seen = outcome.get();  // kept alive by `outcome`, as above
  co_await Until([seen] { return seen->finished; });
  _playReviewInfo = nullptr;
  if (outcome->failed) DirectlyOpen();
}

void Popup_Rate::OnHide() { HideWhenIdle(); }

void Popup_Rate::OnBackPressed() {
  if (DialogManager::Instance) DialogManager::Instance->CloseDialog<Popup_Rate>();
}

}  // namespace oj
