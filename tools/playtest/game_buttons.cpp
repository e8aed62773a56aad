#include "tools/playtest/game_buttons.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "game/shell/game_control.h"
#include "game/shell/level_manager.h"
#include "game/shell/popup_load_scene.h"
#include "game/shell/ui/dialog_manager.h"
#include "platform/services/sdks.h"

namespace oj::playtest {

namespace {
constexpr int kFramesPerSecond = 60;
constexpr int kTries = 5;
constexpr float kSettleSeconds = 0.5f;  // a popup's opening clip is 0.42 s
constexpr float kAppearSeconds = 10;    // for a button to be drawn
constexpr float kAnswerSeconds = 2.0f;  // for a press to take effect (a hide clip, an ad's answer)
constexpr const char* kHomeList = "screens/home/list";
}  // namespace

std::string GameButtons::PopupButton(const std::string& popup, const std::string& button) {
  return std::string(ui::kPopups) + popup + "/panel/" + button;
}

bool GameButtons::AdShown() const { return platform::Sdks::Local().mediation.CurrentAd() != nullptr; }

bool GameButtons::Playing() const {
  auto* dm = DialogManager::Instance.get();
  auto* lm = LevelManager::Instance.get();
  auto* gc = GameControl::Instance.get();
  return !h_.engine().suspended() && !AdShown() && (!dm || !dm->IsOpenDialog()) && (!lm || !lm->PendingGame) &&
         (!gc || gc->isGamePlay);
}

bool GameButtons::PopupShown(const std::string& popup) const {
  GameObject* o = h_.FindObject(std::string(ui::kPopups) + popup);
  return o && o->activeInHierarchy();
}

bool GameButtons::HomeShown() const {
  GameObject* home = h_.FindObject("screens/home");
  bool loading = Popup_LoadScene::Instance && Popup_LoadScene::Instance->Busy();
  return home && home->activeInHierarchy() && !loading;
}

std::string GameButtons::CardInView(int number, bool special) {
  auto list = h_.Drawn(kHomeList);
  if (!list) return {};
  const std::initializer_list<const char*> normal{"left", "right"}, wide{"special"};
  GameObject* content = h_.FindObject(std::string(kHomeList) + "/content");
  if (!content) return {};
  for (Transform* row : content->transform().children()) {
    for (const char* side : special ? wide : normal) {
      std::string path = std::string(kHomeList) + "/content/" + row->gameObject().name() + "/" + side;
      GameObject* card = h_.FindObject(path);
      if (!card || !card->activeInHierarchy()) continue;
      GameObject* label = card->Find("number/text");
      auto* text = label ? label->GetComponent<Text>() : nullptr;
      if (!text || text->text != std::to_string(number)) continue;
      auto box = h_.Drawn(path);
      if (!box) continue;
      // Wholly inside the list's view, so the press lands on the card and not on what is around.
      if (box->min.y >= list->min.y && box->max.y <= list->max.y) return path;
    }
  }
  return {};
}

void GameButtons::DragBetween(Vec2 a, Vec2 b) {
  h_.SetPointer(false, a);
  h_.Frame();
  h_.SetPointer(true, a);
  for (int f = 0; f < 3; ++f) h_.Frame();
  int frames = std::max(2, static_cast<int>(glm::length(b - a) / (25.0f / kFramesPerSecond)));
  for (int i = 1; i <= frames; ++i) {
    h_.SetPointer(true, a + (b - a) * (static_cast<float>(i) / frames));
    h_.Frame();
  }
  for (int f = 0; f < 20; ++f) h_.Frame();  // held still, so the list stops where it is
  h_.SetPointer(false, b);
  h_.Frame();
}

std::string GameButtons::HomeCard(int number, bool special, const std::string& where) {
  WaitUntil([this] { return HomeShown(); }, 20, where, "the home screen never showed");
  // The list settles where it jumped to, and fills its cards as they arrive.
  for (int f = 0; f < kFramesPerSecond; ++f) h_.Frame();
  constexpr int kScrolls = 30;
  // Down the list first (later rows), then back up.
  for (int scroll = 0; scroll < kScrolls; ++scroll) {
    std::string card = CardInView(number, special);
    if (!card.empty()) return card;
    auto list = h_.Drawn(kHomeList);
    if (!list) break;
    Vec2 c = list->Center();
    float reach = list->Size().y * 0.25f * (scroll < kScrolls / 2 ? 1.0f : -1.0f);
    DragBetween(c - Vec2(0, reach), c + Vec2(0, reach));
    for (int f = 0; f < kFramesPerSecond; ++f) h_.Frame();
  }
  throw StepFailed(where + ": no card of the home list shows " + std::to_string(number));
}

void GameButtons::WaitUntil(const std::function<bool()>& done, float seconds, const std::string& where,
                            const std::string& what) {
  for (int f = 0; f < seconds * kFramesPerSecond; ++f) {
    if (done()) return;
    h_.Frame();
  }
  if (!done()) throw StepFailed(where + ": " + what);
}

void GameButtons::TapUntil(const std::string& path, const std::function<bool()>& done, const std::string& where,
                           const std::string& what) {
  Step tap;
  tap.kind = StepKind::Tap;
  tap.target = path;
  tap.where = where + " (" + what + ")";
  const bool onPopup = path.rfind(ui::kPopups, 0) == 0;
  // Once the button has shown, the game may get there by itself (a finished item closes the
  // pause popup, for one); before that, `done` may only mean that its screen has not come yet.
  bool seen = false;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    for (int frames = 0;; ++frames) {
      if (h_.Drawn(path)) {
        seen = true;
        break;
      }
      if (seen && done()) return;
      if (frames > kAppearSeconds * kFramesPerSecond) throw StepFailed(tap.where + ": '" + path + "' is not drawn");
      h_.Frame();
    }
    for (int f = 0; onPopup && f < kSettleSeconds * kFramesPerSecond; ++f) {
      if (done()) return;
      h_.Frame();
    }
    if (done()) return;
    player_.Play(tap);
    for (int f = 0; f < kAnswerSeconds * kFramesPerSecond; ++f) {
      if (done()) return;
      h_.Frame();
    }
  }
  if (!done()) throw StepFailed(tap.where + ": tapping '" + path + "' did nothing");
}

void GameButtons::WatchAd(const std::string& where, bool early) {
  WaitUntil([this] { return AdShown(); }, kAnswerSeconds * 2, where, "no ad card came up");
  if (!early) {
    Step watch;
    watch.kind = StepKind::Wait;
    watch.target = Harness::kAdEarned;
    watch.where = where + " (watching the video)";
    player_.Play(watch);
  }
  TapUntil(
      Harness::kAdClose, [this] { return !AdShown(); }, where, "closing the ad card");
}

}  // namespace oj::playtest
