/*
 * Loads the "band" skeleton from the fixture folder before each test and checks skins, bone
 * positions, track timing and events on the components that play it. A component is given the
 * shared data first and initialised after that. Time then moves by engine steps, 60 to a second,
 * or by one direct Advance. The last test plays nothing: it parses small broken documents and
 * looks at the error text.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "engine/animation/skeleton_component.h"
#include "tests/support/engine_fixture.h"

namespace oj {
namespace {

class SkeletonTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Resources::SetRoot(std::filesystem::path(OJ_SOURCE_DIR));
    folder = std::filesystem::path(OJ_SOURCE_DIR) / "tests/fixtures/content/animation";
    data = Resources::Load<SkeletonData>("band", AssetScope{folder});
    // A fatal failure in SetUp keeps the test body from running, so the tests may use data without
    // checking it.
    ASSERT_TRUE(data);
  }
  template <class T = SkeletonAnimation>
  T* MakeSkeleton() {
    auto* s = Make("performer")->AddComponent<T>();
    s->skeletonData = data;
    s->Initialize(true);
    return s;
  }
  // An empty string means the slot shows no attachment. The slot name must exist, as the found
  // index is cast and used unchecked.
  std::string SpriteOf(SkeletonComponent& s, std::string_view slot) {
    const Attachment* a = s.skeleton().GetAttachment(static_cast<size_t>(data->FindSlot(slot)));
    return a ? a->spriteName : "";
  }

  std::filesystem::path folder;
  std::shared_ptr<SkeletonData> data;
};

TEST_F(SkeletonTest, SkinsCombineInOrderAndSlotsResetToSetup) {
  auto* s = MakeSkeleton<SkeletonGraphic>();
  EXPECT_EQ(SpriteOf(*s, "body"), "body-plain") << "the default skin stands in";
  EXPECT_EQ(SpriteOf(*s, "hand"), "") << "no skin gives the hand its instrument";

  // The way a character's look is built from a list of skin names.
  auto base = std::make_shared<Skin>("hero-base");
  for (const char* name : {"Cap", "Guitar"}) base->AddSkin(*data->FindSkin(name));
  auto combined = std::make_shared<Skin>("hero-combined");
  // Only direct additions are recorded: combined lists "hero-base", while Cap and Guitar stay
  // listed in base, yet their attachments are reached through combined.
  combined->AddSkin(*base);
  s->skeleton().SetSkin(combined);
  s->skeleton().slots()[2].attachmentName = "";  // as an animation might have left it
  s->skeleton().SetSlotsToSetupPose();
  EXPECT_EQ(s->skeleton().skin()->name(), "hero-combined");
  EXPECT_EQ(combined->addedSkins(), (std::vector<std::string>{"hero-base"}));
  EXPECT_EQ(base->addedSkins(), (std::vector<std::string>{"Cap", "Guitar"}));
  EXPECT_EQ(SpriteOf(*s, "hat"), "cap");
  EXPECT_EQ(SpriteOf(*s, "hand"), "guitar") << "the later skin replaces the earlier one's hand";
  EXPECT_EQ(SpriteOf(*s, "body"), "body-plain");
  EXPECT_EQ(s->skeleton().slots()[2].color, (Color{1, 0, 0, 128 / 255.0f}));

  auto items = s->DrawItems();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[2].attachment->spriteName, "guitar") << "drawn in slot order";
  // The guitar sits 0.5 along the arm, turned 90: its x axis points up in skeleton space.
  EXPECT_NEAR(items[2].local[3].x, 1.5f, 1e-5);
  EXPECT_NEAR(items[2].local[3].y, 1, 1e-5);
  EXPECT_NEAR(items[2].local[0].y, 1, 1e-5);
}

TEST_F(SkeletonTest, BoneWorldPositionsFollowTheAnimationAndTheObject) {
  auto* s = MakeSkeleton();
  s->transform().SetPosition({2, 0, 0});
  s->transform().SetLocalScale({2, 2, 1});
  // The arm rests at (1, 1) in skeleton space, so the object's transform gives 2 + 2 * 1 = 4
  // across and 0 + 2 * 1 = 2 up.
  EXPECT_EQ(s->BoneWorldPosition("arm"), Vec3(4, 2, 0));
  s->state().SetAnimation(0, "Idle", false);
  Steps(60);  // the body has turned 90 at the end of the clip: the arm points up
  const Bone* arm = s->skeleton().FindBone("arm");
  // The bone's own coordinates leave out the object's transform. BoneWorldPosition applies it, so
  // the height of 2 here becomes 2 * 2 = 4 there.
  EXPECT_NEAR(arm->worldX, 0, 1e-4);
  EXPECT_NEAR(arm->worldY, 2, 1e-4);
  EXPECT_NEAR(arm->WorldRotation(), 90, 1e-3);
  EXPECT_NEAR(s->BoneWorldPosition("arm").y, 4, 1e-3);
}

TEST_F(SkeletonTest, TracksTimeScalesCompletionAndEventsOncePerPass) {
  auto* s = MakeSkeleton();
  std::vector<std::string> events;
  int completes = 0;
  s->state().Event.Connect([&](TrackEntry&, const SkeletonEvent& e) { events.push_back(e.data->name); });
  auto entry = s->state().SetAnimation(0, "Guitar", false);
  ASSERT_TRUE(entry);
  EXPECT_FLOAT_EQ(entry->AnimationEnd(), 3) << "the duration is known before it plays";
  entry->timeScale = 2;
  s->timeScale = 0.5f;  // together: real speed 1
  entry->Complete.Connect([&](TrackEntry&) { ++completes; });
  // The two speeds multiply, 2 * 0.5 = 1, so 120 steps reach 2 s of the 3 s track and the next 60
  // reach its end.
  Steps(120);
  EXPECT_EQ(SpriteOf(*s, "hand"), "") << "the attachment key at 2 s hid the hand";
  Steps(60);
  EXPECT_EQ(completes, 1);
  Steps(120);
  EXPECT_EQ(completes, 1) << "a one-shot entry completes once";
  EXPECT_EQ(events, (std::vector<std::string>{"strum"}));

  events.clear();
  s->timeScale = 1;
  entry = s->state().SetAnimation(0, "Idle", true);
  completes = 0;
  // Complete belongs to one entry, so the new entry needs its own handler, while the Event handler
  // connected to the state still serves.
  entry->Complete.Connect([&](TrackEntry&) { ++completes; });
  s->Advance(2.75f);  // one step over almost three passes
  // The clip lasts 1 s, so 2.75 s finishes two passes and stops inside the third: three of each
  // event, but two completions.
  EXPECT_EQ(events, (std::vector<std::string>{"start", "beat", "start", "beat", "start", "beat"}));
  EXPECT_EQ(completes, 2);

  ExpectErrors();
  EXPECT_EQ(s->state().SetAnimation(0, "Dance", true), nullptr);
  EXPECT_TRUE(console().Contains("has no animation 'Dance'"));
}

TEST_F(SkeletonTest, HiddenSkeletonStandsStillAndInitialSkinApplies) {
  auto* s = Make("p")->AddComponent<SkeletonAnimation>();
  s->skeletonData = data;
  s->initialSkinName = "Idle";
  s->startingAnimation = "Idle";
  s->Initialize(true);
  EXPECT_EQ(SpriteOf(*s, "hand"), "hand-empty");
  s->gameObject().SetActive(false);
  Steps(30);
  // Time spent hidden is not made up later: the 30 steps after showing it again give 0.5 s, not 1
  // s.
  EXPECT_EQ(s->state().GetCurrent(0)->trackTime, 0);
  s->gameObject().SetActive(true);
  Steps(30);
  EXPECT_NEAR(s->state().GetCurrent(0)->trackTime, 0.5, 1e-6);
}

TEST_F(SkeletonTest, RefusesBadSkeletons) {
  auto error = [&](const char* yaml) {
    try {
      // An exception other than ContentError leaves the lambda and fails the test. "no error"
      // contains none of the texts searched for below.
      SkeletonData::Read(ParseYaml(yaml, "sk.yaml"), folder);
    } catch (const ContentError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_NE(error("bones: [{name: a}, {name: b, parent: c}]").find("sk.yaml:1: unknown parent bone 'c'"),
            std::string::npos);
  EXPECT_NE(error("bones: [{name: a}]\nslots: [{name: s, bone: z}]").find("sk.yaml:2: unknown bone 'z'"),
            std::string::npos);
  EXPECT_NE(
      error("bones: [{name: a}]\nanimations: {run: {bones: {leg: {rotate: [[0, 1]]}}}}").find("unknown bone 'leg'"),
      std::string::npos);
}

}  // namespace
}  // namespace oj
