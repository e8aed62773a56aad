// Every screen of the shell drawn for real (offscreen) in the four languages, written as PNG
// files under the build folder for looking at, and checked for what a player's thumb needs:
// buttons of at least 120 units, none under the banner strip or the medium rectangle.
#include <gtest/gtest.h>

#include <functional>

#include "engine/content/scenes.h"
#include "engine/core/asset.h"
#include "engine/core/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_mask.h"
#include "game/shell/level_manager.h"
#include "game/shell/localize_manager.h"
#include "game/shell/popup_splash.h"
#include "game/shell/ui/dialog_manager.h"
#include "game/shell/ui/popup_hint.h"
#include "game/shell/ui/popup_lose.h"
#include "game/shell/ui/popup_offer_unlock.h"
#include "game/shell/ui/popup_pause.h"
#include "game/shell/ui/popup_rate.h"
#include "game/shell/ui/popup_setting.h"
#include "game/shell/ui/popup_skip_level.h"
#include "game/shell/ui/popup_win.h"
#include "game/shell/ui/ui_control.h"
#include "game/shell/ui/ui_main_menu.h"
#include "tests/shell/screens_fixture.h"

namespace oj::test {
namespace {

constexpr float kMinButton = 120;                     // canvas units
constexpr float kBanner = 150;                        // the banner strip at the bottom, canvas units
constexpr float kMrecWidth = 900, kMrecHeight = 750;  // 300 x 250 points at the bottom centre

struct Screen {
  std::string name;
  bool popup = false;
  std::function<void()> open;
  std::function<void()> close;
};

class ShellScreensTest : public ScreensTest {
 protected:
  void SetUp() override { OpenScreens("screens"); }

  struct Found {
    std::string path;
    UiRect rect;        // what shows of it, canvas units
    bool whole = true;  // nothing of it is clipped away
  };
  // Every shown, clickable button under `root`, as much of it as its masks let show.
  std::vector<Found> Buttons(GameObject& root) {
    std::vector<Found> out;
    for (UIButton* b : root.GetComponentsInChildren<UIButton>()) {
      if (!b->isActiveAndEnabled()) continue;
      auto* rt = b->gameObject().GetComponent<RectTransform>();
      auto* canvas = b->gameObject().GetComponentInParent<Canvas>();
      if (!rt || !canvas) continue;
      if (b->transform().lossyScale().x < 0.5f) continue;  // shrunk away (back-to-newest at the top)
      UiRect r = rt->WorldBounds();
      UiRect shown = r;
      for (Transform* t = b->transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<RectMask2D>())
          shown = shown.Intersect(t->gameObject().GetComponent<RectTransform>()->WorldBounds());
      if (shown.width() <= 0 || shown.height() <= 0) continue;  // scrolled out of the list's view
      float s = canvas->scaleFactor();
      out.push_back({b->gameObject().Path(), {shown.min / s, shown.size / s}, shown == r});
    }
    return out;
  }
};

TEST_F(ShellScreensTest, EveryScreenInFourLanguagesHasThumbSizedButtonsClearOfTheAds) {
  ASSERT_TRUE(UIControl::Instance && UIMainMenu::Instance && DialogManager::Instance && Popup_Splash::Instance);
  Frames(5);
  const char* languages[] = {"en", "kr", "jp", "vn"};
  for (int lang = 0; lang < 4; ++lang) {
    LocalizeManager::Instance->SetLocalizeType(static_cast<LocalizeType>(lang));
    Popup_Splash::Instance->CallStart2(3, [] {});
    Frames(90);  // half of the bar
    harness->Shot(std::string("splash-") + languages[lang]);
  }
  Frames(180);  // the splash ends and hides
  DialogManager& dm = *DialogManager::Instance;
  Prefs::SetInt("Level0", 2);
  Prefs::SetInt("StarLevel0", 3);
  Prefs::SetInt("Level1", 2);
  Prefs::SetInt("StarLevel1", 2);
  Prefs::SetInt("Level2", 1);
  Prefs::SetInt("NewLevel", 2);
  auto popup = [&dm](auto* tag, std::function<void(decltype(tag))> start) {
    using T = std::remove_pointer_t<decltype(tag)>;
    return Screen{"", true, [&dm, start] { start(dm.OpenDialog<T>()); }, [&dm] { dm.CloseDialog<T>(); }};
  };
  std::vector<Screen> screens = {
      {"home", false,
       [] {
         UIMainMenu::Instance->CallStart();
         UIMainMenu::Instance->UpdateStar(5);
       },
       [] { UIMainMenu::Instance->OnHide(); }},
      {"hud", false,
       [] {
         UIControl::Instance->CallStart();
         UIControl::Instance->SetTime(75);
       },
       [] { UIControl::Instance->OnHide(); }},
  };
  auto add = [&](const char* name, Screen s) {
    s.name = name;
    screens.push_back(std::move(s));
  };
  add("win", popup(static_cast<Popup_Win*>(nullptr), [](Popup_Win* p) { p->CallStart(true); }));
  add("lose", popup(static_cast<Popup_Lose*>(nullptr), [](Popup_Lose* p) { p->CallStart(); }));
  add("pause", popup(static_cast<Popup_Pause*>(nullptr), [](Popup_Pause* p) { p->CallStart(); }));
  add("skip", popup(static_cast<Popup_SkipLevel*>(nullptr), [](Popup_SkipLevel* p) { p->CallStart(); }));
  add("hint", popup(static_cast<Popup_Hint*>(nullptr), [](Popup_Hint* p) { p->CallStart(); }));
  add("unlock",
      popup(static_cast<Popup_OfferUnlock*>(nullptr), [](Popup_OfferUnlock* p) { p->CallStart(nullptr, 11); }));
  add("rate", popup(static_cast<Popup_Rate*>(nullptr), [](Popup_Rate* p) {
        p->CallStart();
        p->OnStar4();
      }));
  // The language is chosen here through the manager; the chooser shows it as after a choice.
  add("setting", popup(static_cast<Popup_Setting*>(nullptr), [](Popup_Setting* p) {
        p->CallStart();
        p->OnShowLanguage();
      }));
  add("setting-languages", popup(static_cast<Popup_Setting*>(nullptr), [](Popup_Setting* p) {
        p->CallStart();
        p->OnShowLanguage();
        p->OnLanguage();
      }));

  ASSERT_FALSE(Popup_Splash::Instance->gameObject().activeSelf());
  for (int lang = 0; lang < 4; ++lang) {
    LocalizeManager::Instance->SetLocalizeType(static_cast<LocalizeType>(lang));
    for (Screen& s : screens) {
      s.open();
      Frames(40);  // the opening clip is over
      harness->Shot(s.name + "-" + languages[lang]);
      GameObject& root = s.popup ? DialogManager::Instance->gameObject() : UIControl::Instance->gameObject();
      GameObject& checked = s.name == "home" ? UIMainMenu::Instance->gameObject() : root;
      for (auto& [path, r, whole] : Buttons(checked)) {
        SCOPED_TRACE(s.name + " " + languages[lang] + ": " + path);
        if (whole) {
          EXPECT_GE(std::min(r.width(), r.height()), kMinButton - 0.5f);
        }
        EXPECT_GE(r.min.y, kBanner) << "under the banner strip";
        if (s.popup) {
          float canvasWidth = 1080;
          UiRect mrec{{(canvasWidth - kMrecWidth) / 2, 0}, {kMrecWidth, kMrecHeight}};
          EXPECT_FALSE(r.Overlaps(mrec)) << "under the medium rectangle";
        }
      }
      s.close();
      Frames(2);
    }
  }
}

}  // namespace
}  // namespace oj::test
