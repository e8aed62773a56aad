#include "tools/playtest/game_buttons.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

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
constexpr int kMostDrags = 400;    // more than a sweep of the whole list takes, both ways
constexpr int kSettleFrames = 20;  // after a drag, for the list to refill its rows and spring back
constexpr float kStill = 0.05f;    // world units a card may move and still count as not moved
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

std::vector<GameButtons::Card> GameButtons::CardsInView() {
  std::vector<Card> out;
  auto list = h_.Drawn(kHomeList);
  GameObject* content = h_.FindObject(std::string(kHomeList) + "/content");
  if (!list || !content) return out;
  for (Transform* row : content->transform().children()) {
    for (const char* side : {"left", "right", "special"}) {
      std::string path = std::string(kHomeList) + "/content/" + row->gameObject().name() + "/" + side;
      GameObject* card = h_.FindObject(path);
      if (!card || !card->activeInHierarchy()) continue;
      GameObject* label = card->Find("number/text");
      auto* text = label ? label->GetComponent<Text>() : nullptr;
      auto box = h_.Drawn(path);
      if (!text || !box || box->max.y <= list->min.y || box->min.y >= list->max.y) continue;
      Card c;
      c.path = path;
      c.number = std::atoi(text->text.c_str());
      c.special = std::string(side) == "special";
      c.box = *box;
      // Wholly inside the list's view, so the press lands on the card and not on what is around.
      c.whole = box->min.y >= list->min.y && box->max.y <= list->max.y;
      out.push_back(c);
    }
  }
  return out;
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
  // As a player looks for a level: read the numbers in view, push the list towards the one
  // wanted by less than a card's height at a time, so that no card passes unseen, and turn back
  // once at an end of the list. A sweep that ends where it began means there is no such card.
  int direction = 0;  // +1 towards later rows, -1 towards earlier ones
  int turns = 0;
  int stuck = 0;  // drags in a row that did not move the list
  for (int drags = 0; drags < kMostDrags; ++drags) {
    std::vector<Card> cards = CardsInView();
    const Card* target = nullptr;
    for (const Card& c : cards)
      if (c.special == special && c.number == number) target = &c;
    if (target && target->whole) return target->path;
    auto list = h_.Drawn(kHomeList);
    if (!list || cards.empty()) break;
    if (target) {
      // Partly in view: bring it towards the middle.
      direction = target->box.Center().y < list->Center().y ? 1 : -1;
    } else if (direction == 0) {
      // Which way from the numbers in view; a special card's place among the normal ones is
      // not written on them, so for one not in sight the sweep starts downwards.
      int lowest = 0, highest = 0;
      bool seen = false;
      for (const Card& c : cards)
        if (c.special == special) {
          lowest = seen ? std::min(lowest, c.number) : c.number;
          highest = seen ? std::max(highest, c.number) : c.number;
          seen = true;
        }
      direction = seen && number < lowest ? -1 : 1;
      (void)highest;
    }
    // Each drag moves the list by less than the view less a card, so every card is at some
    // moment wholly in view, and by at least half a card.
    float cardHeight = 0;
    for (const Card& c : cards) cardHeight = std::max(cardHeight, c.box.Size().y);
    const float step = std::max(cardHeight * 0.5f, (list->Size().y - cardHeight) * 0.8f);
    const float reach = std::min(step, list->Size().y * 0.5f) * 0.5f;
    const Vec2 c = list->Center();
    const Vec2 before = cards.front().box.Center();
    const std::string firstPath = cards.front().path;
    // A finger moved up pulls the later rows into view.
    DragBetween(c - Vec2(0, reach) * static_cast<float>(direction), c + Vec2(0, reach) * static_cast<float>(direction));
    for (int f = 0; f < kSettleFrames; ++f) h_.Frame();
    auto after = h_.Drawn(firstPath);
    const bool moved = !after || glm::length(after->Center() - before) > kStill;
    // A drag that did not move the list is tried once more (the first one after the home
    // screen opens can go unheeded); two in a row mean an end of the list: look the other way,
    // once.
    stuck = moved ? 0 : stuck + 1;
    if (stuck >= 2 && !target) {
      if (++turns > 1) break;
      direction = -direction;
      stuck = 0;
    }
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
