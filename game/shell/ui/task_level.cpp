#include "game/shell/ui/task_level.h"

#include "engine/core/prefs.h"
#include "game/shell/game_manager.h"
#include "game/shell/level_manager.h"
#include "game/shell/popup_load_scene.h"
#include "game/shell/qev_vessa_tracking.h"
#include "game/shell/ui/dialog_manager.h"
#include "game/shell/ui/picture_frame.h"
#include "game/shell/ui/popup_offer_unlock.h"
#include "game/shell/ui/ui_main_menu.h"

namespace oj {

namespace {
void Show(const Ref<RectTransform>& r, bool on) {
  if (r) r->gameObject().SetActive(on);
}

bool Cheat() { return GameManager::Instance && GameManager::Instance->IsCheat; }

void ShowStars(const std::vector<Ref<RectTransform>>& stars, int count) {
  for (size_t k = 0; k < stars.size(); ++k) Show(stars[k], static_cast<int>(k) < count);
}

void ClickRecord() {
  QevVessaTracking::LogEventClickIconShortcut(LocationTracking::outgame, ScreenTracking::home, "home", "select_level");
}
}  // namespace

// ---- Normal card ----

void TaskLevel::Awake() { rectTransform = gameObject().GetComponent<RectTransform>(); }

void TaskLevel::Start() {
  btnOnClick->SetUpEvent([this] { OnClick(); });
}

void TaskLevel::CallStart(int IndexLevel) {
  int i = IndexLevel;
  if (i < 0) {
    gameObject().SetActive(false);
    return;
  }
  Show(rectNoti, i == Prefs::GetInt("NewLevel"));
  int state = Prefs::GetInt("Level" + std::to_string(i));
  _IndexLevel = i;
  txtLevel->SetText(std::to_string(i + 1));
  bool locked = state == 0 && !Cheat();
  Show(rectLock, locked);
  Show(rectUnlock, !locked);
  if (locked) {
    Show(rectStar, false);
    Show(rectNonStar, true);
  } else {
    bool completed = state != 1;
    Show(rectStar, completed);
    Show(rectNonStar, !completed);
    if (completed) ShowStars(rectStars, Prefs::GetInt("StarLevel" + std::to_string(i)));
  }
  if (GameManager::Instance && !GameManager::Instance->sprThumbs.empty()) {
    int count = LevelManager::Instance ? LevelManager::Instance->CountMaxLevel : 0;
    auto& thumbs = GameManager::Instance->sprThumbs;
    size_t at = static_cast<size_t>(count > 0 ? i % count : i);
    if (at < thumbs.size() && thumbs[at]) {
      thumbnail_ = thumbs[at];
      ShowInFrame(*imgThumb, thumbnail_);
    }
  }
}

void TaskLevel::OnClick() {
  if (!rectUnlock->gameObject().activeSelf()) {
    if (DialogManager::Instance)
      if (auto* offer = DialogManager::Instance->OpenDialog<Popup_OfferUnlock>())
        offer->CallStart(thumbnail_ ? thumbnail_ : imgThumb->GetSprite(), _IndexLevel);
    ClickRecord();
    return;
  }
  if (Popup_LoadScene::Instance) Popup_LoadScene::Instance->CallStart(_IndexLevel);
  ClickRecord();
  if (Prefs::GetInt("LevelJumpTrack" + std::to_string(_IndexLevel)) == 1)
    QevVessaTracking::LogEventSpendVirtualCurrency("unlock_level", LocationTracking::outgame, ScreenTracking::home,
                                                   "outgame");
}

// ---- Special card ----

void TaskLevelSPC::Awake() { rectTransform = gameObject().GetComponent<RectTransform>(); }

void TaskLevelSPC::Start() {
  btnOnClick->SetUpEvent([this] { OnClick(); });
}

void TaskLevelSPC::CallStart(int IndexLevel) {
  int j = IndexLevel;
  if (j < 0) {
    gameObject().SetActive(false);
    return;
  }
  Show(rectNoti, Prefs::GetInt("NewLevel") == 10000 + j);
  const auto* levels = LevelManager::Instance.get();
  int need = 0;
  if (levels && j < static_cast<int>(levels->numberStarLevelSPCs.size()))
    need = levels->numberStarLevelSPCs[static_cast<size_t>(j)];
  int star = UIMainMenu::Instance ? UIMainMenu::Instance->GetStar() : 0;
  bool open = Cheat() || Prefs::GetInt("JustFun") == 1 || star >= need;
  _IndexLevel = j;
  txtLevel->SetText(std::to_string(j + 1));
  Show(rectLock, !open);
  Show(rectUnlock, open);
  if (open) {
    int stars = Prefs::GetInt("StarSPC" + std::to_string(j));
    Show(rectStar, stars > 0);
    Show(rectNonStar, stars == 0);
    if (stars > 0) ShowStars(rectStars, stars);
  } else {
    Show(rectStar, false);
    Show(rectNonStar, true);
    txtStar->SetText(std::to_string(need));
  }
  if (GameManager::Instance && !GameManager::Instance->sprThumbLongSPCs.empty()) {
    auto& thumbs = GameManager::Instance->sprThumbLongSPCs;
    if (auto& t = thumbs[static_cast<size_t>(j) % thumbs.size()]) imgThumb->SetSprite(t);
  }
}

void TaskLevelSPC::OnClick() {
  if (!rectUnlock->gameObject().activeSelf()) return;
  if (Popup_LoadScene::Instance) Popup_LoadScene::Instance->CallStartSPC(_IndexLevel);
  ClickRecord();
}

// ---- Row ----

void TaskMainMenu::Awake() { rect = gameObject().GetComponent<RectTransform>(); }

void TaskMainMenu::CallStart(bool IsSPC, int Index1, int Index2, int IndexSPC) {
  if (IsSPC) {
    rectSPC->gameObject().SetActive(true);
    rectLV1->gameObject().SetActive(false);
    rectLV2->gameObject().SetActive(false);
    rectSPC->CallStart(IndexSPC);
    return;
  }
  rectSPC->gameObject().SetActive(false);
  rectLV1->gameObject().SetActive(true);
  int count = LevelManager::Instance ? LevelManager::Instance->CountMaxLevel : 0;
  if (Index2 < count) {
    rectLV2->gameObject().SetActive(true);
    rectLV2->CallStart(Index2);
  } else {
    rectLV2->gameObject().SetActive(false);
  }
  rectLV1->CallStart(Index1);
}

}  // namespace oj
