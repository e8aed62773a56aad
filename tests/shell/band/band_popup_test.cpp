// The band popup over the game's real screens: drops from the tray, the performers' controls,
// their animations and what the band plays and keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "engine/content/scenes.h"
#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "game/shell/band/band_manager.h"
#include "game/shell/band/popup_lazlo.h"
#include "game/shell/popup_splash.h"
#include "game/shell/ui/dialog_manager.h"
#include "game/shell/ui/ui_main_menu.h"
#include "tests/shell/screens_fixture.h"

namespace oj::test {
namespace {

using enum TypeBand;

class BandPopupTest : public ScreensTest {
 protected:
  void SetUp() override {
    OpenScreens("band");
    // Without the game's start-up the splash would stay over everything.
    if (Popup_Splash::Instance) Popup_Splash::Instance->gameObject().SetActive(false);
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  double Now() { return harness->engine().time().time; }
  // Runs frames until `done` holds (at most 10 s); the game time then.
  template <class F>
  double Until(F&& done) {
    for (int i = 0; i < 600 && !done(); ++i) Frames(1);
    EXPECT_TRUE(done());
    return Now();
  }

  // The band manager as the first scene has it, over the stored line-up `saved`.
  BandManager& MakeBand(const char* saved) {
    if (saved) Prefs::SetString("BandSave", saved);
    GameObject* o = harness->engine().CreateObject("band");
    auto* b = o->AddComponent<BandManager>();
    const char* clips[] = {"band-mic1", "band-mic2",    "band-drum",  "band-guitar",
                           "band-bass", "band-cymbals", "band-cello", "band-clap"};
    for (const char* c : clips) {
      auto* s = harness->engine().CreateObject(c, &o->transform())->AddComponent<AudioSource>();
      s->playOnAwake = false;
      s->loop = true;
      s->clip = Resources::Load<AudioClip>(c);
      b->sourceBands.push_back(s);
    }
    Frames(1);
    b->Play();
    return *b;
  }
  Popup_Lazlo& Open() {
    auto* popup = DialogManager::Instance->OpenDialog<Popup_Lazlo>();
    popup->CallStart();
    Frames(40);  // the opening clip is over
    return *popup;
  }
  TaskLazlo& Performer(Popup_Lazlo& p, int slot) { return *p.taskLazlos[static_cast<size_t>(slot)]; }
  TaskBand& Icon(Popup_Lazlo& p, TypeBand b) { return *p.taskBands[static_cast<size_t>(b)]; }
  std::vector<bool> Available(Popup_Lazlo& p) {
    std::vector<bool> out;
    for (auto& icon : p.taskBands) out.push_back(icon->IsAvailable());
    return out;
  }
  std::vector<float> Volumes() {
    std::vector<float> v;
    for (auto& s : BandManager::Instance->sourceBands) v.push_back(s->volume);
    return v;
  }
  static bool Controls(TaskLazlo& t) { return t.rectControl->gameObject().activeSelf(); }
};

TEST_F(BandPopupTest, DropsSwapInstrumentsAndTheTrayShowsWhatIsInUse) {
  BandManager& band = MakeBand("8888888");
  Popup_Lazlo& p = Open();
  for (int i = 0; i < 7; ++i) {
    EXPECT_FALSE(Controls(Performer(p, i)));
    EXPECT_EQ(Performer(p, i).CurrentAnimation(), "Idle");
  }
  EXPECT_EQ(Available(p), std::vector<bool>(8, true));
  harness->Shot("empty");

  // The guitar onto the fourth performer.
  TaskLazlo& fourth = Performer(p, 3);
  fourth.OnDrop(&Icon(p, Guitar));
  EXPECT_EQ(band.GetBandByIndex(3), Guitar);
  EXPECT_TRUE(Controls(fourth));
  EXPECT_EQ(fourth.CurrentAnimation(), "Guitar");
  EXPECT_FALSE(Icon(p, Guitar).IsAvailable());
  EXPECT_EQ(Volumes(), (std::vector<float>{0, 0, 0, 1, 0, 0, 0, 0}));

  // The drum onto the guitarist: the guitar goes back to the tray and falls silent.
  fourth.OnDrop(&Icon(p, Drum));
  EXPECT_EQ(band.GetBandByIndex(3), Drum);
  EXPECT_EQ(fourth.CurrentAnimation(), "Drum");
  EXPECT_TRUE(Icon(p, Guitar).IsAvailable());
  EXPECT_FALSE(Icon(p, Drum).IsAvailable());
  EXPECT_EQ(Volumes(), (std::vector<float>{0, 0, 1, 0, 0, 0, 0, 0}));

  // An instrument already played stays with its player: a second holder would go silent
  // whenever the first one stopped.
  Performer(p, 0).OnDrop(&Icon(p, Drum));
  EXPECT_EQ(band.GetBandByIndex(0), None);
  EXPECT_FALSE(Controls(Performer(p, 0)));
  Performer(p, 0).OnDrop(nullptr);  // something that is no instrument
  EXPECT_EQ(band.GetBandByIndex(0), None);

  // Every instrument out, then stop one: it returns to the tray and its player goes idle.
  const TypeBand rest[] = {Mic_1, Mic_2, Guitar, Bass, Cymbals, Cello, Clap};
  const int slots[] = {0, 1, 2, 4, 5, 6};
  for (int k = 0; k < 6; ++k) Performer(p, slots[k]).OnDrop(&Icon(p, rest[k]));
  EXPECT_EQ(BandManager::BandText(band.Bands()), "0132456");
  Frames(30);
  harness->Shot("all-placed");
  // Every control is thumb-sized and clear of the banner strip at the bottom.
  for (UIButton* b : p.gameObject().GetComponentsInChildren<UIButton>()) {
    if (!b->isActiveAndEnabled()) continue;
    SCOPED_TRACE(b->gameObject().Path());
    const float scale = b->gameObject().GetComponentInParent<Canvas>()->scaleFactor();
    UiRect r = b->gameObject().GetComponent<RectTransform>()->WorldBounds();
    EXPECT_GE(std::min(r.width(), r.height()) / scale, 119.5f);
    EXPECT_GE(r.min.y / scale, 150.0f);
  }
  Performer(p, 1).OnStop();
  EXPECT_EQ(band.GetBandByIndex(1), None);
  EXPECT_TRUE(Icon(p, Mic_2).IsAvailable());
  EXPECT_FALSE(Controls(Performer(p, 1)));
  EXPECT_EQ(Performer(p, 1).CurrentAnimation(), "Idle");
  EXPECT_EQ(Volumes(), (std::vector<float>{1, 0, 1, 1, 1, 1, 1, 0}));
  band.SaveBand();
  EXPECT_EQ(Prefs::GetString("BandSave"), "0832456");
}

TEST_F(BandPopupTest, MuteAndSoloLastUntilTheBandRestartsOnClose) {
  BandManager& band = MakeBand("0823888");
  Popup_Lazlo& p = Open();
  EXPECT_EQ(Available(p), (std::vector<bool>{false, true, false, false, true, true, true, true}));
  Seconds(0.5f);

  Performer(p, 3).OnMusic();  // mute the guitar
  EXPECT_FALSE(Performer(p, 3).IsMusicOn());
  EXPECT_EQ(Volumes(), (std::vector<float>{1, 0, 1, 0, 0, 0, 0, 0}));
  Performer(p, 3).OnMusic();
  EXPECT_EQ(Volumes(), (std::vector<float>{1, 0, 1, 1, 0, 0, 0, 0}));

  Performer(p, 2).OnOne();  // solo the drum
  EXPECT_TRUE(Performer(p, 2).IsOneOn());
  EXPECT_EQ(Volumes(), (std::vector<float>{0, 0, 1, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(Performer(p, 0).IsMusicOn());
  EXPECT_TRUE(Performer(p, 2).IsMusicOn());
  EXPECT_FALSE(Performer(p, 0).IsOneOn()) << "the others' solo toggles stay as they were";
  Performer(p, 2).OnOne();
  EXPECT_EQ(Volumes(), (std::vector<float>{1, 0, 1, 1, 0, 0, 0, 0}));

  Performer(p, 0).OnOne();  // solo the singer, then close
  EXPECT_EQ(Volumes(), (std::vector<float>{1, 0, 0, 0, 0, 0, 0, 0}));
  const float before = band.sourceBands[0]->time();
  EXPECT_GT(before, 0.4f);
  p.OnHide();
  Frames(60);
  EXPECT_FALSE(p.gameObject().activeSelf());
  EXPECT_EQ(Volumes(), (std::vector<float>{1, 0, 1, 1, 0, 0, 0, 0})) << "the line-up again, solo gone";
  EXPECT_LT(band.sourceBands[0]->time(), before) << "restarted from the top";
  for (auto& s : band.sourceBands) EXPECT_NEAR(s->time(), band.sourceBands[0]->time(), 1e-6);

  // Reopened, the controls show the fresh state.
  Popup_Lazlo& again = Open();
  EXPECT_TRUE(Performer(again, 0).IsMusicOn());
  EXPECT_FALSE(Performer(again, 0).IsOneOn());
}

TEST_F(BandPopupTest, TimedPerformersPerformOncePerPeriodThenGoBackToIdle) {
  MakeBand("1788888");  // second singer (every 6 s), clapper (every 3.5 s)
  auto* popup = DialogManager::Instance->OpenDialog<Popup_Lazlo>();
  const double opened = Now();
  popup->CallStart();
  TaskLazlo& singer = Performer(*popup, 0);
  TaskLazlo& clapper = Performer(*popup, 1);
  EXPECT_EQ(singer.CurrentAnimation(), "Mic_2_Idle");
  EXPECT_EQ(clapper.CurrentAnimation(), "Clap_Idle");
  constexpr double kFrame = 1.0 / 60;

  // The clapper performs 3.5 s after the popup opened, for one clap animation (1.2 s).
  double at = Until([&] { return clapper.CurrentAnimation() != "Clap_Idle"; });
  EXPECT_NEAR(at - opened, 3.5, 2 * kFrame);
  EXPECT_TRUE(clapper.CurrentAnimation() == "Clap_1" || clapper.CurrentAnimation() == "Clap_2")
      << clapper.CurrentAnimation();
  double back = Until([&] { return clapper.CurrentAnimation() == "Clap_Idle"; });
  EXPECT_NEAR(back - at, 1.2, 2 * kFrame);

  // The second singer every 6 s.
  at = Until([&] { return singer.CurrentAnimation() == "Mic_2"; });
  EXPECT_NEAR(at - opened, 6, 2 * kFrame);
  // Stopped mid-performance: the pending return to the singing idle must not come back.
  Seconds(1);
  singer.OnStop();
  Seconds(3);
  EXPECT_EQ(singer.CurrentAnimation(), "Idle");

  // Both clap animations turn up over enough periods.
  std::set<std::string> seen;
  for (int i = 0; i < 40 && seen.size() < 2; ++i) {
    Until([&] { return clapper.CurrentAnimation() != "Clap_Idle"; });
    seen.insert(clapper.CurrentAnimation());
    Until([&] { return clapper.CurrentAnimation() == "Clap_Idle"; });
  }
  EXPECT_TRUE(seen.count("Clap_1") && seen.count("Clap_2"));
}

TEST_F(BandPopupTest, ADamagedLineUpOpensAsAnEmptyBand) {
  ConsoleCapture log;
  BandManager& band = MakeBand("88x");
  EXPECT_TRUE(log.Contains("BandSave"));
  Popup_Lazlo& p = Open();
  EXPECT_TRUE(p.gameObject().activeInHierarchy());
  for (int i = 0; i < 7; ++i) EXPECT_FALSE(Controls(Performer(p, i)));
  EXPECT_EQ(Available(p), std::vector<bool>(8, true));
  EXPECT_EQ(Volumes(), std::vector<float>(8, 0));
  EXPECT_TRUE(log.Errors().empty());
  Performer(p, 6).OnDrop(&Icon(p, Cello));
  band.SaveBand();
  EXPECT_EQ(Prefs::GetString("BandSave"), "8888886");
}

TEST_F(BandPopupTest, TheHomeButtonDragsWithinItsMarksSnapsToASideAndOpensTheBand) {
  MakeBand(nullptr);
  UIMainMenu::Instance->CallStart();
  Frames(30);
  GameObject& home = UIMainMenu::Instance->gameObject();
  auto x = [&](const char* path) { return home.Find(path)->transform().position().x; };
  auto y = [&](const char* path) { return home.Find(path)->transform().position().y; };
  EXPECT_NEAR(x("band"), x("marks/right"), 0.5f) << "it rests at its side";

  // Screen pixels have their origin at the top left; the UI's world has it at the bottom left.
  const float height = 960;  // the window's
  auto& input = harness->engine().system<Input>();
  auto at = [&](float wx, float wy) { return Vec2(wx, height - wy); };
  Vec2 p = at(x("band"), y("band"));
  input.InjectPointer(platform::EventKind::PointerDown, p);
  Frames(2);
  // Far up and to the left, past every mark: it follows, held inside them.
  for (int i = 1; i <= 30; ++i) {
    input.InjectPointer(platform::EventKind::PointerMove, p + Vec2(-20.0f * i, -20.0f * i));
    Frames(1);
    EXPECT_GE(x("band"), x("marks/left") - 0.5f);
    EXPECT_LE(y("band"), y("marks/top") + 0.5f);
  }
  EXPECT_NEAR(x("band"), x("marks/left"), 0.5f);
  EXPECT_NEAR(y("band"), y("marks/top"), 0.5f);
  // Let go right of the middle: it snaps right.
  input.InjectPointer(platform::EventKind::PointerMove, at(x("marks/center") + 40, y("marks/center")));
  Frames(1);
  input.InjectPointer(platform::EventKind::PointerUp, at(x("marks/center") + 40, y("marks/center")));
  Frames(30);
  EXPECT_NEAR(x("band"), x("marks/right"), 0.5f);
  EXPECT_EQ(DialogManager::Instance->GetDialog<Popup_Lazlo>(), nullptr) << "a drag is no tap";

  p = at(x("band"), y("band"));
  input.InjectPointer(platform::EventKind::PointerDown, p);
  Frames(2);
  input.InjectPointer(platform::EventKind::PointerUp, p);
  Frames(40);
  auto* popup = DialogManager::Instance->GetDialog<Popup_Lazlo>();
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->gameObject().activeInHierarchy());
  harness->Shot("opened-from-home");
}

}  // namespace
}  // namespace oj::test
