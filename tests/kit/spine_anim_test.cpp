// The skeletal-animation wrapper and skin combination.
#include "game/kit/anim/spine_anim.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/skeleton_data.h"
#include "game/kit/anim/mix_and_match_skin.h"
#include "tests/support/engine_fixture.h"

namespace oj::test {
namespace {

// A one-bone character with 3-second animations and two outfits.
class SpineAnimTest : public EngineTest {
 protected:
  // Builds the skeleton data in memory, so no asset file is needed. The data is filled before the
  // skeleton gets it, and the closing frame lets both components start before a test body calls
  // Play.
  void SetUp() override {
    EngineTest::SetUp();
    data = std::make_shared<SkeletonData>();
    data->bones.push_back(BoneData{"root"});
    for (const char* name : {"Idle", "Jump", "Wave"}) {
      SkeletalAnimation a;
      a.name = name;
      a.duration = 3;
      data->animations.push_back(a);
    }
    data->skins.push_back(std::make_shared<Skin>("hat"));
    data->skins.push_back(std::make_shared<Skin>("coat"));
    character = Make("character");
    skeleton = character->AddComponent<SkeletonAnimation>();
    skeleton->skeletonData = data;
    anim = character->AddComponent<SpineAnim>();
    Steps(1);
  }
  std::string Playing() {
    auto entry = skeleton->state().GetCurrent(0);
    return entry ? entry->animation().name : "";
  }

  std::shared_ptr<SkeletonData> data;
  GameObject* character = nullptr;
  SkeletonAnimation* skeleton = nullptr;
  SpineAnim* anim = nullptr;
};

TEST_F(SpineAnimTest, FindsItsSkeletonAndRefusesTheLoopAlreadyPlaying) {
  EXPECT_EQ(anim->GetBone(), skeleton);
  // Play returns how long the animation will last in seconds, here 3 / speed 1. A return of 0
  // means the request was refused.
  EXPECT_FLOAT_EQ(anim->Play("Idle", true, 1), 3);
  Steps(30);
  auto entry = skeleton->state().GetCurrent(0);
  EXPECT_FLOAT_EQ(anim->Play("Idle", true, 1), 0);
  // Comparing the entry and not its name matters: a restarted Idle would have the same name but a
  // new entry.
  EXPECT_EQ(skeleton->state().GetCurrent(0), entry) << "not restarted";
  EXPECT_FLOAT_EQ(anim->Play("Jump", false, 1), 3);
  EXPECT_FLOAT_EQ(anim->Play("Jump", false, 1), 3) << "a one-shot without a callback can be asked for again at once";
}

TEST_F(SpineAnimTest, AOneShotWithACallbackRefusesItselfUntilItEnds) {
  int calls = 0;
  // Three seconds at double speed last 1.5 s, which is 90 frames.
  EXPECT_FLOAT_EQ(anim->Play("Jump", false, 2, [&] { ++calls; }), 1.5f);
  EXPECT_FLOAT_EQ(skeleton->state().GetCurrent(0)->timeScale, 2);
  Steps(60);
  EXPECT_FLOAT_EQ(anim->Play("Jump", false, 2), 0) << "still counted as playing";
  // 60 + 31 = 91 frames, one past the end of the animation, so the callback has run and the name
  // is free again.
  Steps(31);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(anim->Play("Jump", false, 2), 1.5f);
}

TEST_F(SpineAnimTest, ANewerCallbackCancelsTheOlder) {
  int first = 0, second = 0;
  anim->Play("Jump", false, 1, [&] { ++first; });
  anim->Play("Wave", false, 1, [&] { ++second; });
  // Four seconds outlast either 3-second animation, so a first callback that survived would have
  // fired by now.
  Steps(4 * 60);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(SpineAnimTest, AHiddenSkeletonRefusesButTheNameIsKept) {
  anim->Play("Idle", true, 1);
  character->SetActive(false);
  EXPECT_FLOAT_EQ(anim->Play("Wave", true, 1), 0);
  // The two names part on a refusal: currentAnimation stays with what was really started, while
  // NameAnimation records the latest request.
  EXPECT_EQ(anim->currentAnimation, "Idle");
  EXPECT_EQ(anim->NameAnimation, "Wave");
}

TEST_F(SpineAnimTest, SkinsCombineInListOrder) {
  auto* dress = character->AddComponent<MixAndMatchSkin>();
  dress->skeletonAnimation = skeleton;
  std::vector<std::string> names{"hat", "coat"};
  dress->CallStart(names);
  auto skin = skeleton->skeleton().skin();
  ASSERT_TRUE(skin);
  EXPECT_EQ(skin->name(), "hero-combined");
  // The outfits are not listed on the worn skin itself. It lists only the base, and characterSkin
  // holds the outfits in the order given.
  EXPECT_EQ(skin->addedSkins(), std::vector<std::string>{"hero-base"});
  ASSERT_TRUE(dress->characterSkin);
  EXPECT_EQ(dress->characterSkin->addedSkins(), (std::vector<std::string>{"hat", "coat"}));
  // A second call replaces the selection instead of adding to it, so the hat must be gone from
  // both ID and characterSkin.
  dress->CallStart("coat");
  EXPECT_EQ(dress->ID, std::vector<std::string>{"coat"});
  EXPECT_EQ(dress->characterSkin->addedSkins(), std::vector<std::string>{"coat"});
}

}  // namespace
}  // namespace oj::test
