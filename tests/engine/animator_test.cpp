/*
 * Runs animators on small fixture controllers and checks state changes, written properties,
 * events, errors and redraw requests. MakePopup() loads an object from inline YAML whose animator
 * plays clips from the fixture folder, and the clips' events call methods on PopupScript, which
 * counts them. Time moves either by engine steps of 1/60 s or by one direct Advance() of any size.
 * The visual version serves as the sign of a redraw: it must stand still while a pose is held.
 */
#include <filesystem>
#include <string>

#include "engine/animation/animator.h"
#include "engine/content/scene_loader.h"
#include "tests/support/engine_fixture.h"

namespace oj {
namespace {

class PopupScript : public Behaviour {
  // Clips name their event methods as text, so both methods are listed here to be found by name.
  DESCRIBE(PopupScript, Behaviour, Calls(OnBackPressed, Count))

  void OnBackPressed() { ++closed; }
  // Sums the argument instead of counting calls, so the total also tells which events fired.
  void Count(int n) { counted += n; }

  int closed = 0;
  int counted = 0;
};

class AnimatorTest : public test::EngineTest {
 protected:
  // The base fixture comes first. The folder is then handed to each loader as the place where
  // clips and controllers are looked up.
  void SetUp() override {
    EngineTest::SetUp();
    Resources::SetRoot(std::filesystem::path(OJ_SOURCE_DIR));
    folder = std::filesystem::path(OJ_SOURCE_DIR) / "tests/fixtures/content/animation";
  }
  // A popup with a badge child, its script and an animator on the popup controller.
  Animator* MakePopup() {
    GameObject& o = LoadObject(engine().activeScene(),
                               ParseYaml(R"(
name: popup
PopupScript: {}
Animator: {controller: popup}
children: [{name: badge}]
)",
                                         "popup.yaml"),
                               folder);
    popup = &o;
    script = o.GetComponent<PopupScript>();
    return o.GetComponent<Animator>();
  }
  // Returns the message, or a plain text when the clip is accepted, so a missing error shows up as
  // a failed comparison. Exceptions of other types are not caught and fail the test.
  std::string ErrorOf(const std::string& yaml) {
    try {
      AnimationClip::Read(ParseYaml(yaml, "clip.yaml"), folder, "clip");
    } catch (const ContentError& e) {
      return e.what();
    }
    return "no error";
  }

  std::filesystem::path folder;
  // Neither pointer owns its object. Both are set by MakePopup() and stay null in tests that build
  // their own object.
  GameObject* popup = nullptr;
  PopupScript* script = nullptr;
};

TEST_F(AnimatorTest, PopupOpensIdlesAndHidesOnTriggerCallingItsEndEventOnce) {
  Animator* a = MakePopup();
  EXPECT_EQ(a->GetCurrentClipName(), "open");
  // The open clip lasts 0.5 s, or 30 steps. After 15 the scale is halfway, at 0.5, and the 16 that
  // follow go one step past the end.
  Steps(15);
  EXPECT_NEAR(popup->transform().localScale().x, 0.5f, 0.02f);
  Steps(16);
  EXPECT_EQ(a->GetCurrentClipName(), "idle") << "the open clip ends into idle";
  EXPECT_TRUE(a->IsInState("Base Layer.idle"));
  a->SetTrigger("OnHide");
  Steps(1);
  EXPECT_EQ(a->GetCurrentStateName(), "hide");
  // The hide clip lasts 0.3 s, or 18 steps, so the remaining steps would reveal an end event that
  // fires again.
  Steps(30);
  EXPECT_EQ(script->closed, 1) << "the end event of the hide clip runs once";
  EXPECT_FALSE(popup->Find("badge")->activeSelf());
  EXPECT_NEAR(popup->transform().localScale().x, 0, 1e-4);
  EXPECT_FLOAT_EQ(a->GetNormalizedTime(), 1);
  const auto still = engine().visualVersion();
  Steps(10);
  EXPECT_EQ(engine().visualVersion(), still) << "a clip held at its end asks for no redraw";

  a->Play("Base Layer.idle");
  EXPECT_EQ(a->GetCurrentClipName(), "idle");
  a->SetBool("Busy", true);
  Steps(1);
  EXPECT_EQ(a->GetCurrentStateName(), "busy") << "Any State transition";
  // Busy is still true during these steps, so the condition of the transition holds on each of
  // them.
  Steps(5);
  EXPECT_EQ(a->GetCurrentStateName(), "busy") << "never back into the state that plays";
}

TEST_F(AnimatorTest, WritesOnlyKeyedProperties) {
  Animator* a = MakePopup();
  a->Play("idle");
  // Set after Play(), with values that are easy to tell apart, so any later write to y, z or the
  // scale would show.
  popup->transform().SetLocalPosition({0, 3, 1});
  popup->transform().SetLocalScale({2, 2, 2});
  Steps(15);
  EXPECT_NEAR(popup->transform().localPosition().x, 0.5f, 0.02f);
  EXPECT_EQ(popup->transform().localPosition().y, 3) << "y is not keyed";
  EXPECT_EQ(popup->transform().localPosition().z, 1);
  EXPECT_EQ(popup->transform().localScale(), Vec3(2, 2, 2)) << "scale is not keyed in idle";
}

TEST_F(AnimatorTest, FreezesWhenDisabledAndRestartsWithTriggersClearedWhenShownAgain) {
  Animator* a = MakePopup();
  a->Play("idle");
  Steps(15);
  const float x = popup->transform().localPosition().x;
  a->SetEnabled(false);
  Steps(10);
  EXPECT_EQ(popup->transform().localPosition().x, x) << "a disabled animator writes nothing";
  EXPECT_EQ(a->GetCurrentStateName(), "idle");
  a->SetEnabled(true);
  // A single step is enough: x must move on from the saved value, while a restart would put it
  // back near the beginning of the clip.
  Steps(1);
  EXPECT_GT(popup->transform().localPosition().x, x) << "re-enabled, it goes on from where it stood";

  a->Play("open");
  a->SetTrigger("Later");  // no transition from open uses it yet
  popup->SetActive(false);
  popup->SetActive(true);
  EXPECT_EQ(a->GetCurrentStateName(), "open") << "shown again: back at the entry state";
  // Forty steps cover the 30 of the open clip and leave about ten in idle, where a trigger that
  // survived would have moved the animator on.
  Steps(40);
  EXPECT_EQ(a->GetCurrentStateName(), "idle") << "the trigger set before hiding was cleared";
}

TEST_F(AnimatorTest, FiresEachEventExactlyOncePerPassWhenLoopingAndOnLargeSteps) {
  Animator* a = MakePopup();
  a->Play("idle");
  // The events add 1 at the start of a pass, 10 at 0.25 s and 100 at its end, so the digits of the
  // sum count each kind separately. Three passes of 60 steps give 333, and the start of the fourth
  // makes 334.
  Steps(60 * 3);
  // Three passes, each with its events at 0, 0.25 and its end; the fourth pass has just begun.
  EXPECT_EQ(script->counted, 3 * 111 + 1);
  script->counted = 0;
  a->Advance(2.5f);  // one step from 3 s to 5.5 s: 3.25, 4 (end and start), 4.25, 5 (end and start), 5.25
  // Here 101 is an end and the next start together, so the single large step must give 232, with
  // no event lost or doubled.
  EXPECT_EQ(script->counted, 10 + 101 + 10 + 101 + 10);
  script->counted = 0;
  a->SetEnabled(false);
  a->Play("hide");
  a->SetEnabled(true);
  // The first step jumps far past the 0.3 s of the clip and the second begins beyond its end, so
  // only the first may fire the event.
  a->Advance(5);
  a->Advance(5);
  EXPECT_EQ(script->closed, 1) << "a one-shot clip fires its event once, however far it is stepped";
}

TEST_F(AnimatorTest, ClipLengthIsKnownWithoutSound) {
  // No audio system exists in this engine: the length comes from the clip's keys and events.
  auto clip = Resources::Load<AnimationClip>("popup-hide", AssetScope{folder});
  ASSERT_TRUE(clip);
  EXPECT_FLOAT_EQ(clip->length, 0.3f);
  auto lid = Resources::Load<AnimationClip>("lid", AssetScope{folder});
  EXPECT_FLOAT_EQ(lid->length, 2) << "a written length wins";
  EXPECT_EQ(lid->clipName, "lid") << "unnamed clips take their file's name";
  Animator* a = MakePopup();
  // The popup begins in its open state, so this is the length of the open clip.
  EXPECT_FLOAT_EQ(a->GetCurrentClipLength(), 0.5f);
}

TEST_F(AnimatorTest, RefusesBadClipsAndControllersWithFileLineAndName) {
  struct Case {
    const char* yaml;
    const char* message;
  };
  // Each entry breaks one rule. The third has key times that run from 1 back to 0, and the fifth
  // mixes keys of two and three values.
  const Case cases[] = {
      {"curves: [{property: size, keys: [[0, 1]]}]", "clip.yaml:1: unknown property 'size'"},
      {"events: [{time: 1, call: NoSuchMethod}]", "clip.yaml:1: no component has a method NoSuchMethod"},
      {"curves: [{property: scale, keys: [[1, [1, 1]], [0, [2, 2]]]}]", "key times must not go back"},
      {"curves: [{property: alpha, keys: [[0, 1]], speed: 2}]", "unknown key 'speed'"},
      {"curves: [{property: position, keys: [[0, [1, 1]], [1, [1, 1, 1]]]}]", "the same number of values"},
  };
  // Only a part of the message is compared, and the full text is printed on failure.
  for (const Case& c : cases) EXPECT_NE(ErrorOf(c.yaml).find(c.message), std::string::npos) << ErrorOf(c.yaml);

  auto controllerError = [&](const char* yaml) {
    try {
      AnimatorController::Read(ParseYaml(yaml, "ctl.yaml"), folder);
    } catch (const ContentError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_NE(controllerError("states: [{name: a, clip: nowhere}]").find("ctl.yaml:1: unknown clip 'nowhere'"),
            std::string::npos);
  EXPECT_NE(controllerError("states: [{name: a, clip: lid}]\ntransitions: [{from: a, to: a, trigger: Go}]")
                .find("ctl.yaml:2: unknown trigger 'Go'"),
            std::string::npos);
}

TEST_F(AnimatorTest, MissingChildAndUnknownStateAreLogged) {
  // Comes before the steps that log errors, since this test wants them.
  ExpectErrors();
  GameObject* o = Make("pot");
  o->AddComponent<PopupScript>();
  auto* a = o->AddComponent<Animator>();
  a->controller = std::make_shared<AnimatorController>();
  // The controller is built by hand with a single state, and the object has no child, so the clip
  // finds nothing to animate.
  a->controller->states.push_back({"lid", Resources::Load<AnimationClip>("lid", AssetScope{folder}), 1, false});
  a->Play("lid");
  EXPECT_TRUE(console().Contains("no child 'lid' to animate"));
  a->Play("nowhere");
  EXPECT_TRUE(console().Contains("no state 'nowhere' to play"));
  // The lid clip is 2 s long, which is 120 steps. The missing child must stop neither the clip nor
  // its event.
  Steps(120);
  EXPECT_EQ(o->GetComponent<PopupScript>()->closed, 1) << "events still fire";
}

// A looping cue that rests between its knocks asks for no redraw while it rests, so a still
// screen stays undrawn; the knock itself does.
TEST_F(AnimatorTest, APoseHeldBetweenKeysAsksForNoRedraw) {
  LoadObject(engine().activeScene(), ParseYaml("{name: cue, Animator: {controller: tap-me}}", "cue.yaml"), folder);
  Steps(6);  // about 0.1 s into the rest before the first knock
  // Taken after a few steps, so the redraws of the first frames do not count.
  const std::uint64_t resting = engine().visualVersion();
  Steps(40);  // the rest lasts until 1 s
  EXPECT_EQ(engine().visualVersion(), resting) << "a held pose redrew the screen";
  // The 46 steps so far end at about 0.77 s, inside the rest. These 15 bring the total to 61, just
  // past the 1 s mark where the knock begins.
  Steps(15);  // into the knock
  EXPECT_GT(engine().visualVersion(), resting) << "the knock itself must be drawn";
}

}  // namespace
}  // namespace oj
