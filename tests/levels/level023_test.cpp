// The hungry cats: a cat fed in the middle of another animation stays fed, taps react only at
// rest, and the win reports once, on the real clock, after the last cat is fed.
#include "engine/animation/skeleton_data.h"
#include "game/kit/anim/mix_and_match_skin.h"
#include "game/levels/level023/level23_cat.h"
#include "game/levels/level023/level23_is_win.h"
#include "tests/kit/kit_fixture.h"

namespace oj::test {
namespace {

// Builds cats by hand on one shared skeleton whose animations have a name and a length but no
// motion, and ties them to one Level23_IsWin. SetUp has to make the skeleton and the win before
// AddCat is used, and AddCat links both ways: the cat knows the win and the win lists the cat. The
// tests then feed, tap or hurry the cats and read the animation last asked for.
class Level023 : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    data = std::make_shared<SkeletonData>();
    data->bones.push_back(BoneData{"root"});
    for (const char* name : {"Idle", "Idle_Fed", "Hit_Bowl", "Sad", "Smile", "Win"}) {
      SkeletalAnimation a;
      a.name = name;
      // The waits in the tests rest on this 1 s: 1.1 s outlasts a Smile, and 0.5 s stops half-way
      // through a Hit_Bowl.
      a.duration = 1;
      data->animations.push_back(a);
    }
    for (const char* skin : {"bowl-empty", "ginger", "grey", "bowl-fish"})
      data->skins.push_back(std::make_shared<Skin>(skin));
    win = Make("win")->AddComponent<Level23_IsWin>();
    Count(win);
  }
  Level23_Cat* AddCat(const char* coat) {
    GameObject* o = Make(coat);
    auto* skeleton = o->AddComponent<SkeletonAnimation>();
    skeleton->skeletonData = data;
    o->AddComponent<MixAndMatchSkin>()->skeletonAnimation = skeleton;
    o->AddComponent<SpineAnim>();
    auto* cat = o->AddComponent<Level23_Cat>();
    cat->skins = {"bowl-empty", coat};
    cat->animIdle = "Idle";
    cat->animIdle2 = "Idle_Fed";
    cat->animHit_Bowl = "Hit_Bowl";
    cat->animSad = "Sad";
    cat->animSmile = "Smile";
    cat->animWin = "Win";
    cat->skinBowl = "bowl-fish";
    cat->win = win;
    win->cats.push_back(cat);
    return cat;
  }
  static const std::string& Asked(Level23_Cat* cat) { return cat->GetAnim()->NameAnimation; }
  // Calls the handler directly, as these cats have no collider for a pointer to hit.
  static void Tap(Level23_Cat* cat) { cat->OnPointerDown(PointerEvent{}); }

  std::shared_ptr<SkeletonData> data;
  Level23_IsWin* win = nullptr;
};

TEST_F(Level023, AFedCatStaysFedWhateverItWasDoing) {
  auto* knocking = AddCat("ginger");
  auto* sulking = AddCat("grey");
  Steps(1);
  EXPECT_EQ(Asked(knocking), "Idle");
  EXPECT_GE(knocking->timeHitBowl, Level23_Cat::kKnockMin);
  EXPECT_LE(knocking->timeHitBowl, Level23_Cat::kKnockMax);

  // Shorter than one step, so the knock is due at the next one instead of after kKnockMin or more.
  knocking->timeHitBowl = 0.001f;
  Steps(1);
  ASSERT_EQ(Asked(knocking), "Hit_Bowl");
  Tap(knocking);
  EXPECT_EQ(Asked(knocking), "Hit_Bowl") << "a tap while it knocks shows nothing";
  Tap(sulking);
  ASSERT_EQ(Asked(sulking), "Sad");

  // Both are fed half-way through; their way back to the hungry idle must not come.
  Seconds(0.5f);
  knocking->OnFish();
  sulking->OnFish();
  EXPECT_EQ(knocking->skins, (std::vector<std::string>{"ginger", "bowl-fish"}));
  Seconds(0.3f);
  EXPECT_EQ(Asked(knocking), "Win");
  Seconds(1.5f);
  EXPECT_EQ(Asked(knocking), "Win");
  EXPECT_EQ(Asked(sulking), "Win");
}

TEST_F(Level023, FedCatsSmileAndNeverKnock) {
  auto* cat = AddCat("ginger");
  // Stays hungry, so that the win's animation cannot take over from the one under test.
  AddCat("grey");
  Steps(1);
  cat->OnFish();
  EXPECT_EQ(Asked(cat), "Idle_Fed");
  cat->timeHitBowl = 0.001f;
  Steps(2);
  EXPECT_EQ(Asked(cat), "Idle_Fed");
  Tap(cat);
  EXPECT_EQ(Asked(cat), "Smile");
  Seconds(1.1f);
  EXPECT_EQ(Asked(cat), "Idle_Fed");
}

TEST_F(Level023, TheWinReportsOnceOnTheRealClockAfterTheLastCat) {
  auto* a = AddCat("ginger");
  auto* b = AddCat("grey");
  Steps(1);
  a->OnFish();
  win->OnWin();
  Seconds(3.0f);
  EXPECT_FALSE(Reported(win)) << "one cat is still hungry";
  // At a quarter of the speed the 2.9 s waited below are only about 0.73 s of game time, so a
  // delay counted on the game clock would not be over.
  engine().SetTimeScale(0.25f);
  b->OnFish();
  Seconds(2.6f);
  EXPECT_FALSE(Reported(win));
  Seconds(0.3f);
  EXPECT_TRUE(Reported(win));
  EXPECT_EQ(Asked(a), "Win");
}

}  // namespace
}  // namespace oj::test
