// The popups, the HUD and the home list in the real screens, pressed through their own handlers:
// what each shows, what it freezes, and what it leaves behind.
#include <gtest/gtest.h>

#include <functional>

#include "engine/animation/animator.h"
#include "engine/content/scenes.h"
#include "engine/core/asset.h"
#include "engine/core/prefs.h"
#include "engine/ui/text.h"
#include "game/shell/game_control.h"
#include "game/shell/hint_model.h"
#include "game/shell/level_control.h"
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
#include "game/shell/ui/store_page.h"
#include "game/shell/ui/ui_control.h"
#include "game/shell/ui/ui_main_menu.h"
#include "platform/url_opener.h"
#include "tools/playtest/harness.h"

namespace oj::test {
namespace {

class ShellPopupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Resources::SetRoot(std::filesystem::path(OJ_SOURCE_DIR));
    Scenes::AddSceneFolder(std::filesystem::path(OJ_SOURCE_DIR) / "tests" / "fixtures" / "scenes");
    harness = std::make_unique<playtest::Harness>(playtest::Options{}, "ShellScreens");
    Frames(5);
    // Without the game's start-up the splash would stay over everything.
    if (Popup_Splash::Instance) Popup_Splash::Instance->gameObject().SetActive(false);
    // The texts table loads a few rows a frame; it grows with every level's captions.
    for (int i = 0; i < 600 && LocalizeManager::Instance && !LocalizeManager::Instance->loaded(); ++i) Frames(1);
    dm = DialogManager::Instance.get();
    ASSERT_NE(dm, nullptr);
    ASSERT_NE(LevelManager::Instance->currentLevel.get(), nullptr);
  }
  void TearDown() override { harness.reset(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) harness->Frame();
  }
  template <class T>
  T* Open() {
    T* p = dm->OpenDialog<T>();
    EXPECT_NE(p, nullptr);
    return p;
  }
  bool Pending() const { return LevelManager::Instance->PendingGame; }
  LevelControl& Level() { return *LevelManager::Instance->currentLevel; }

  std::unique_ptr<playtest::Harness> harness;
  DialogManager* dm = nullptr;
};

TEST_F(ShellPopupsTest, TheWinPopupLightsOneStarPerStarEarned) {
  for (int stars : {3, 2, 1, 0}) {
    SCOPED_TRACE(stars);
    Level().Star = stars;
    Popup_Win* win = Open<Popup_Win>();
    win->CallStart(false);
    int lit = 0;
    for (auto& img : win->imgStar) lit += img->GetSprite() == win->sprOnOff[0] ? 1 : 0;
    EXPECT_EQ(lit, stars);
    EXPECT_FALSE(win->txt->text.empty());
    dm->CloseDialog<Popup_Win>();
  }
}

TEST_F(ShellPopupsTest, PauseFreezesUntilItLeavesFromIdleAndItsResumeCloses) {
  // Something of the level that moves by itself.
  auto* motion = harness->engine().CreateObject("motion")->AddComponent<Animator>();
  motion->speed = 1.5f;
  Frames(1);
  Popup_Pause* pause = Open<Popup_Pause>();
  pause->CallStart();
  EXPECT_TRUE(Pending());
  EXPECT_TRUE(dm->IsOpenDialog());
  pause->OnHide();  // still opening: nothing happens
  Frames(40);
  EXPECT_TRUE(pause->gameObject().activeSelf());
  EXPECT_TRUE(Pending());
  EXPECT_EQ(pause->anim->GetCurrentClipName(), "idle");
  // Under the idle popup what moves by itself holds still; the popup's own animator runs (it
  // reached "idle" above).
  EXPECT_EQ(motion->speed, 0);

  // The resume button is bound to OnHide in the template.
  pause->gameObject().Find("panel/resume")->GetComponent<UIButton>()->OnClick();
  EXPECT_FALSE(Pending());
  Frames(30);
  EXPECT_FALSE(pause->gameObject().activeSelf()) << "closed at the end of the hide clip";
  EXPECT_FALSE(dm->IsOpenDialog());
  EXPECT_EQ(motion->speed, 1.5f) << "goes on at its own speed once the popup has gone";
}

TEST_F(ShellPopupsTest, ASkipThatBringsNoRewardReleasesTheFreeze) {
  ASSERT_TRUE(GameControl::Instance->isGamePlay);
  Popup_SkipLevel* skip = Open<Popup_SkipLevel>();
  skip->CallStart();
  EXPECT_TRUE(Pending());
  Frames(40);
  skip->OnSkipLevel();  // no rewarded video is ready here
  EXPECT_FALSE(Pending()) << "countdown and touches must not stay dead";
  Frames(30);
  EXPECT_FALSE(dm->IsOpenDialog());
  EXPECT_TRUE(GameControl::Instance->isGamePlay);
}

// A timed task (a cooker, a delayed Done) reports 1.5 s after it was set going, with a phase
// report just before it, and both land under each freeze. Under the pause or the hint popup the
// Done closes the popup and counts; the phase report, and under a loss or the skip offer the
// Done too, wait for play to go on. Nothing is lost, and nothing counts twice.
TEST_F(ShellPopupsTest, ATimedReportLandingUnderEachFreezeIsKept) {
  LevelControl& level = Level();
  CountedItem* cup = level.itemGames.at(0).get();
  GameObject* plateObject = harness->engine().CreateObject("plate", &level.transform());
  CountedItem* plate = plateObject->AddComponent<CountedItem>();
  struct Case {
    const char* name;
    std::function<void()> freeze;
    std::function<void()> resume;
    bool doneClosesIt;  // the Done closes the popup that froze play
  };
  const Case cases[] = {
      {"pause", [&] { Open<Popup_Pause>()->CallStart(); }, [] {}, true},
      {"hint", [&] { Open<Popup_Hint>()->CallStart(); }, [] {}, true},
      {"skip offer", [&] { Open<Popup_SkipLevel>()->CallStart(); },
       [&] { dm->GetDialog<Popup_SkipLevel>()->OnSkipLevel(); },  // no video: closes without skipping
       false},
      {"loss", [] { LevelManager::Instance->OnLose(nullptr); }, [&] { level.OnRevive(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    level.itemGames = {cup, plate};
    int phases = 0;
    cup->AfterReal(1.5f, [&] {
      level.ApplyOrHold(*cup, [&] { ++phases; });
      level.DoneItemGame(cup);
    });
    c.freeze();
    ASSERT_TRUE(Pending());
    Frames(100);  // the report lands at 90
    if (c.doneClosesIt) {
      EXPECT_FALSE(Pending()) << "the Done closed the popup";
      EXPECT_EQ(level.GetCountItem(), 1) << "and counted";
    } else {
      EXPECT_TRUE(Pending());
      EXPECT_EQ(level.GetCountItem(), 2) << "held";
      EXPECT_EQ(phases, 0);
      Frames(20);
      c.resume();
      EXPECT_FALSE(Pending());
    }
    Frames(40);
    EXPECT_EQ(level.GetCountItem(), 1) << "the cup counted once play went on";
    EXPECT_EQ(phases, 1) << "the phase report was applied once";
    EXPECT_EQ(level.HeldReports(), 0);
    EXPECT_TRUE(GameControl::Instance->isGamePlay);
    EXPECT_FALSE(dm->IsOpenDialog());
  }
  level.DoneItemGame(plate);
  EXPECT_FALSE(GameControl::Instance->isGamePlay) << "the level is still winnable";
}

TEST_F(ShellPopupsTest, TheFirstLossRevivesForFreeAndLaterOnesAskForAVideo) {
  Prefs::SetInt("TheFirstLose", 0);
  Popup_Lose* lose = Open<Popup_Lose>();
  lose->CallStart();
  EXPECT_FALSE(lose->rectAds->gameObject().activeSelf());
  EXPECT_EQ(lose->txtRevive->text, "FREE");
  EXPECT_EQ(Prefs::GetInt("TheFirstLose"), 1);
  dm->CloseDialog<Popup_Lose>();

  lose = Open<Popup_Lose>();
  lose->CallStart();
  EXPECT_TRUE(lose->rectAds->gameObject().activeSelf());
  EXPECT_EQ(lose->txtRevive->text, "+60s");
  Frames(40);
  lose->OnRevive();  // no video ready: only the click is posted, the popup stays
  Frames(30);
  EXPECT_TRUE(lose->gameObject().activeSelf());
}

TEST_F(ShellPopupsTest, SettingsOpenFoldedAndRelabelTheLanguages) {
  LocalizeManager::Instance->SetLocalizeType(LocalizeType::EN);
  Popup_Setting* s = Open<Popup_Setting>();
  s->CallStart();
  Frames(2);
  s->OnLanguage();
  EXPECT_EQ(s->rectLanguage->sizeDelta(), Popup_Setting::kUnfolded);
  EXPECT_TRUE(s->rectLanguages->gameObject().activeSelf());
  dm->CloseDialog<Popup_Setting>();
  s = Open<Popup_Setting>();
  s->CallStart();
  EXPECT_EQ(s->rectLanguage->sizeDelta(), Popup_Setting::kFolded) << "every opening starts folded";
  EXPECT_FALSE(s->rectLanguages->gameObject().activeSelf());

  s->OnLanguage();
  s->btnLanguages[1]->OnClick();  // Japanese, while English is current
  EXPECT_EQ(LocalizeManager::Instance->GetTypeLocalize(), LocalizeType::JP);
  EXPECT_EQ(s->txtLanguage->text, LocalizeManager::Instance->GetTextByKey("Japanese"));
  EXPECT_EQ(s->txtLanguages[0]->text, LocalizeManager::Instance->GetTextByKey("English"));
  EXPECT_EQ(s->txtLanguages[1]->text, LocalizeManager::Instance->GetTextByKey("Korean"));
  EXPECT_EQ(s->txtLanguages[2]->text, LocalizeManager::Instance->GetTextByKey("Vietnamese"));
  EXPECT_NE(s->txtLanguage->text, "Japanese") << "the table has the Japanese name";
  EXPECT_TRUE(s->rectLanguages->gameObject().activeSelf()) << "the chooser stays unfolded";
  LocalizeManager::Instance->SetLocalizeType(LocalizeType::EN);
}

TEST_F(ShellPopupsTest, RatingRunsTheChosenActionThenOpensTheStoreForFourStarsOrMore) {
  struct Case {
    int stars;
    bool store;
  };
  for (Case c : {Case{3, false}, Case{4, true}}) {
    SCOPED_TRACE(c.stars);
    platform::ClearRecordedUrls();
    std::vector<std::string> order;
    Popup_Rate* rate = dm->OpenDialog<Popup_Rate>(nullptr, [&] {
      order.push_back("action");
      EXPECT_TRUE(platform::RecordedUrls().empty()) << "the chosen action runs first";
    });
    rate->CallStart();
    EXPECT_EQ(Prefs::GetInt("rate"), 1);
    Frames(40);
    (c.stars == 3 ? rate->btnStar3 : rate->btnStar4)->OnClick();
    rate->OnRate();
    Frames(30);
    EXPECT_EQ(order, std::vector<std::string>{"action"});
    EXPECT_EQ(platform::RecordedUrls().size(), c.store ? 1u : 0u);
    if (c.store) {
      EXPECT_EQ(platform::RecordedUrls()[0], StorePageUrl());
    }
  }
}

TEST_F(ShellPopupsTest, TheOfferNamesTheLevelAndTheOneBeforeIt) {
  Popup_OfferUnlock* offer = Open<Popup_OfferUnlock>();
  offer->CallStart(nullptr, 11);
  EXPECT_EQ(offer->txtLevel->text, "12");
  EXPECT_EQ(offer->txtDescription->text, "Unlock by passing level 11");
  dm->CloseDialog<Popup_OfferUnlock>();
  EXPECT_EQ(Prefs::GetInt("LevelJump11"), 0) << "closing without the video changes nothing";
  EXPECT_EQ(Prefs::GetInt("Level11"), 0);
}

TEST_F(ShellPopupsTest, HintCaptionsFillTheirSlotsAndLeaveTheRestEmpty) {
  auto hint = std::make_shared<HintData>();
  hint->txtHints = {{"Music", {10, 20}, {300, 80}, 44}, {"", {0, 0}, {100, 100}, 40}};
  Level().Hint = hint;
  Popup_Hint* p = Open<Popup_Hint>();
  p->CallStart();
  EXPECT_TRUE(Pending());
  ASSERT_GE(p->txtHint.size(), 3u);
  EXPECT_EQ(p->txtHint[0]->text, "Music");
  EXPECT_EQ(p->txtHint[0]->fontSize, 44);
  EXPECT_EQ(p->txtHint[0]->maxSize, 44) << "a long caption shrinks from its authored size, never grows";
  EXPECT_EQ(p->txtHint[1]->text, "");
  EXPECT_EQ(p->txtHint[2]->text, "");
  p->AutoHide();
  EXPECT_FALSE(Pending());
  EXPECT_FALSE(p->gameObject().activeSelf()) << "closed at once, without the hide clip";
}

// Captions are placed on the level's whole screen; the popup's picture is a smaller copy of it,
// so a caption near the screen's top or bottom edge still lies on the picture, not on the title
// or below the card.
TEST_F(ShellPopupsTest, HintCaptionsLieOnThePicture) {
  auto hint = std::make_shared<HintData>();
  hint->txtHints = {{"Top", {0, 760}, {860, 110}, 52}, {"Bottom", {0, -760}, {860, 110}, 52}};
  Level().Hint = hint;
  Popup_Hint* p = Open<Popup_Hint>();
  p->CallStart();
  Frames(40);  // the opening clip is over
  UiRect picture = p->imgBase->gameObject().GetComponent<RectTransform>()->WorldBounds();
  for (int i = 0; i < 2; ++i) {
    UiRect caption = p->txtHint[i]->gameObject().GetComponent<RectTransform>()->WorldBounds();
    EXPECT_TRUE(picture.Contains(caption.min) && picture.Contains(caption.max()))
        << p->txtHint[i]->text << " spills out of the picture";
  }
  EXPECT_GT(p->txtHint[0]->gameObject().GetComponent<RectTransform>()->WorldBounds().center().y, picture.center().y);
  p->AutoHide();
}

// Every level's own captions, in each language: on the picture, clear of one another, and laid
// out whole at a size that still reads on the smallest screen.
TEST_F(ShellPopupsTest, EveryLevelsHintCaptionsFitOnThePictureInFourLanguages) {
  constexpr int kReadable = 32;  // canvas units; 16 px on a 540 px wide screen
  Popup_Hint* p = Open<Popup_Hint>();
  Level().Hint = std::make_shared<HintData>();
  p->CallStart();
  Frames(40);  // the opening clip is over
  UiRect picture = p->imgBase->gameObject().GetComponent<RectTransform>()->WorldBounds();
  int levels = 0;
  for (const char* table : {"HintModel", "HintSPCModel"}) {
    auto model = HintModel::Load(table);
    ASSERT_TRUE(model);
    for (size_t level = 0; level < model->Hints.size(); ++level, ++levels) {
      Level().Hint = model->Hints[level];
      // As the level controller does at level start: the captions are placed on this picture.
      if (!Level().Hint->sprBase)
        Level().Hint->sprBase =
            LoadLevelPicture(LevelPicture::Hint, static_cast<int>(level) + 1, std::string(table) == "HintSPCModel");
      ASSERT_TRUE(Level().Hint->sprBase);
      for (int lang = 0; lang < 4; ++lang) {
        SCOPED_TRACE(std::string(table) + " entry " + std::to_string(level) + " language " + std::to_string(lang));
        LocalizeManager::Instance->SetLocalizeType(static_cast<LocalizeType>(lang));
        p->CallStart();
        std::vector<UiRect> boxes;
        for (size_t i = 0; i < Level().Hint->txtHints.size() && i < p->txtHint.size(); ++i) {
          Text& caption = *p->txtHint[i];
          RectTransform* rect = caption.gameObject().GetComponent<RectTransform>();
          rect->ForceLayout();  // where CallStart has just put it
          UiRect box = rect->WorldBounds();
          EXPECT_TRUE(picture.Contains(box.min) && picture.Contains(box.max()))
              << caption.text << " spills out of the picture";
          for (const UiRect& other : boxes) EXPECT_FALSE(box.Overlaps(other)) << caption.text << " covers another";
          boxes.push_back(box);
          const TextLayout& laid = caption.Layout();
          EXPECT_TRUE(laid.fits) << caption.text << " is cut";
          EXPECT_GE(laid.fontSize, kReadable) << caption.text << " is shrunk too small to read";
        }
      }
    }
  }
  EXPECT_GE(levels, 52);
  LocalizeManager::Instance->SetLocalizeType(LocalizeType::EN);
  p->AutoHide();
}

TEST_F(ShellPopupsTest, TheHudCountsDownInMinutesAndSeconds) {
  UIControl& hud = *UIControl::Instance;
  hud.CallStart();
  struct Case {
    float seconds;
    const char* text;
  };
  for (Case c : {Case{75, "01:15"}, Case{9, "00:09"}, Case{0, "00:00"}}) {
    hud.SetTime(c.seconds);
    EXPECT_EQ(hud.txtTimePlay->text, c.text);
  }
  EXPECT_FALSE(hud.txtDebug->gameObject().activeInHierarchy());
  EXPECT_TRUE(hud.imgAdsHint->enabled());
}

TEST_F(ShellPopupsTest, TheHomeListHidesRowsAboveItsTop) {
  Prefs::SetInt("ChooseLevel", 0);
  UIMainMenu& home = *UIMainMenu::Instance;
  home.CallStart();
  EXPECT_EQ(home.rectContent->anchoredPosition().y, -435) << "the offset stays";
  EXPECT_FALSE(home.taskMainMenus[0]->gameObject().activeSelf()) << "row -1 holds no phantom special card";
  TaskMainMenu& first = *home.taskMainMenus[1];
  EXPECT_TRUE(first.gameObject().activeSelf());
  EXPECT_FALSE(first.rectSPC->gameObject().activeSelf());
  EXPECT_EQ(first.rectLV1->_IndexLevel, 0);
  EXPECT_EQ(first.rectLV2->_IndexLevel, 1);
  Frames(120);  // the view settles back to the top
  EXPECT_NEAR(home.rectContent->anchoredPosition().y, 0, 1);
  home.OnHide();
}

}  // namespace
}  // namespace oj::test
